/*
 * Reads named settings from a JSON source and serves them in stages. fetch answers from its cache
 * or, if the throttle allows, has readSource parse the source and keeps the result as pending.
 * activate then copies it to the active values, which getBoolean and hasValue consult before the
 * defaults. A failed fetch updates the fetch info but leaves the values fetched or activated
 * earlier alone.
 */
#include "kits/remoteconfig/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonLimits.h"
#include "engine/io/ReadFile.h"

namespace kits::remoteconfig {
namespace {

double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The final std::get relies on text being the one kind left; a further kind in Value needs its own
// branch before it, or std::get throws. Texts such as "yes" or "1.0" count as false.
bool truthy(const Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  if (const double* d = std::get_if<double>(&v)) return *d != 0;
  std::string s = std::get<std::string>(v);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s == "true" || s == "1";
}

}  // namespace

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached just for a number outside the enumerators, for example one cast from an integer.
  return "UnavailableOther";
}

RemoteConfig& RemoteConfig::instance() {
  static RemoteConfig service;
  return service;
}

double RemoteConfig::now() const {
  return clock_ ? clock_() : steadySeconds();
}

void RemoteConfig::checkAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
  if (done) done(dependency_);
}

// At least one fetch is allowed, so the throttle branch in fetch finds an entry when it reads the
// front of fetchTimes_.
void RemoteConfig::setThrottle(int maxFetches, double windowSeconds) {
  maxFetches_ = std::max(1, maxFetches);
  windowSeconds_ = std::max(0.0, windowSeconds);
}

// On failure `values` may already hold the entries read before the bad one; fetch passes a local
// map and drops it in that case.
bool RemoteConfig::readSource(std::map<std::string, Value>& values, double& throttledFor,
                              std::string& error) {
  values.clear();
  throttledFor = 0;
  if (source_.empty()) return true;
  // A pipe (the shell's `<(…)`) can be read once: later fetches answer from what it gave.
  std::string content;
  if (sourceIsStream_) {
    content = streamText_;
  } else {
    const engine::io::ReadResult read = engine::io::readDataFile(
        source_, content, engine::io::kMaxRemoteSettingsBytes, engine::io::Source::FileOrPipe);
    if (read.status != engine::io::ReadStatus::Ok) {
      error = source_ + ": cannot read the remote configuration: " + read.error;
      return false;
    }
    // The text is kept before it is parsed, so a pipe with bad JSON fails again on later fetches
    // until setSourceFile clears it.
    if (read.stream) {
      sourceIsStream_ = true;
      streamText_ = content;
    }
  }
  // FILE:LINE:COLUMN of where reading stopped: numbers out of range and deep nesting are
  // found before the parser runs, and no error of the parser escapes.
  auto at = [&](std::size_t byte, const std::string& message) {
    int line = 1, column = 1;
    engine::io::lineAndColumn(content, std::min(byte, content.size()), line, column);
    error = source_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    return false;
  };
  engine::io::JsonLimitBreak limit;
  if (!engine::io::withinJsonLimits(content, limit)) return at(limit.byte, limit.message);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(content);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts bytes from 1, while the position lookup takes an offset from 0: byte 5
    // becomes offset 4. A byte of 0 stays 0 instead of wrapping round.
    return at(e.byte > 0 ? e.byte - 1 : 0, "not valid JSON");
  } catch (const nlohmann::json::exception& e) {
    const std::string what = e.what();
    // The library's messages open with a bracketed tag, "[json.exception...] "; just the text
    // after it goes into the log.
    const std::size_t tagEnd = what.find("] ");
    return at(content.size(),
              "not valid JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
  }
  if (!doc.is_object()) {
    error = source_ + ": expected an object with \"values\"";
    return false;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() == "values") {
      if (!it->is_object()) {
        error = source_ + ": \"values\": expected an object";
        return false;
      }
      for (auto v = it->begin(); v != it->end(); ++v) {
        // Whole numbers are stored as double too, so integers beyond 2^53 may lose their last
        // digits.
        if (v->is_boolean())
          values[v.key()] = v->get<bool>();
        else if (v->is_number())
          values[v.key()] = v->get<double>();
        else if (v->is_string())
          values[v.key()] = v->get<std::string>();
        else {
          error =
              source_ + ": \"values\".\"" + v.key() + "\": expected true/false, a number or a text";
          return false;
        }
      }
    } else if (it.key() == "throttledForSeconds") {
      if (!it->is_number() || it->get<double>() < 0) {
        error = source_ + ": \"throttledForSeconds\": expected a number of seconds from 0";
        return false;
      }
      throttledFor = it->get<double>();
    } else {
      // One unknown key fails the whole fetch, so a misspelled "values" is reported instead of
      // passing as an empty configuration.
      error = source_ + ": unknown key \"" + it.key() + "\"";
      return false;
    }
  }
  return true;
}

void RemoteConfig::fetch(double cacheExpirationSeconds,
                         const std::function<void(TaskOutcome)>& done) {
  const double t = now();
  auto finish = [&](TaskOutcome outcome) {
    if (done) done(outcome);
  };
  // After a success at 100 with an expiration of 60, calls before 160 end here and the call at 160
  // reads again. An expiration of 0 forces a read, and so does a failure since the last success,
  // because the status is then no longer Success.
  if (everFetched_ && info_.status == LastFetchStatus::Success && cacheExpirationSeconds > 0 &&
      t < info_.fetchTime + cacheExpirationSeconds) {
    finish(TaskOutcome::Completed);
    return;
  }
  // The local throttle: too many fetches within the window.
  fetchTimes_.erase(std::remove_if(fetchTimes_.begin(), fetchTimes_.end(),
                                   [&](double at) { return at <= t - windowSeconds_; }),
                    fetchTimes_.end());
  // With 5 fetches per 3600 seconds, made at 0, 10, 20, 30 and 40, a sixth at 50 fails with an end
  // time of 3600, when the entry of 0 drops out. Refused calls are not recorded, so retrying does
  // not prolong the wait.
  if (static_cast<int>(fetchTimes_.size()) >= maxFetches_) {
    info_.status = LastFetchStatus::Failure;
    info_.reason = FetchFailureReason::Throttled;
    info_.throttledEndTime = fetchTimes_.front() + windowSeconds_;
    finish(TaskOutcome::Faulted);
    return;
  }
  // Recorded before the read, so fetches that fail or are throttled by the source use up the
  // allowance too.
  fetchTimes_.push_back(t);

  std::map<std::string, Value> values;
  double throttledFor = 0;
  std::string error;
  if (!readSource(values, throttledFor, error)) {
    engine::log::error(error);
    info_.status = LastFetchStatus::Failure;
    info_.reason = FetchFailureReason::Error;
    finish(TaskOutcome::Faulted);
    return;
  }
  // Any values that came along with the source's throttle answer are discarded.
  if (throttledFor > 0) {
    info_.status = LastFetchStatus::Failure;
    info_.reason = FetchFailureReason::Throttled;
    info_.throttledEndTime = t + throttledFor;
    finish(TaskOutcome::Faulted);
    return;
  }
  fetched_ = std::move(values);
  fetchedPending_ = true;
  everFetched_ = true;
  info_.status = LastFetchStatus::Success;
  info_.reason = FetchFailureReason::None;
  info_.fetchTime = t;
  // The state is complete before the callback runs, so `done` can call activate at once.
  finish(TaskOutcome::Completed);
}

bool RemoteConfig::activate() {
  if (!fetchedPending_) return false;
  // The active set is replaced whole, not merged: a key that the new fetch lacks falls back to its
  // default.
  active_ = fetched_;
  fetchedPending_ = false;
  return true;
}

bool RemoteConfig::hasValue(const std::string& key) const {
  return active_.count(key) || defaults_.count(key);
}

bool RemoteConfig::getBoolean(const std::string& key) const {
  // An active value wins even when it is false; the default is asked just when the key is absent.
  if (auto it = active_.find(key); it != active_.end()) return truthy(it->second);
  if (auto it = defaults_.find(key); it != defaults_.end()) return truthy(it->second);
  return false;
}

// Assigning a new object also drops the clock, the defaults and the set dependency status, so
// callers must set those again. Members added later are covered through their initializers.
void RemoteConfig::reset() {
  *this = RemoteConfig();
}

}  // namespace kits::remoteconfig
