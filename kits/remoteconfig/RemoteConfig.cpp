/*
 * Loads configuration values from a JSON file and serves them in two stages. A fetch passes the
 * cache check and the local throttle, then reads the file into the fetched values; activate copies
 * these over the active ones, which lookups prefer to the defaults. A fetch alone therefore
 * changes no value that a lookup returns. The callback runs before fetch returns, and the outcome
 * stays in info_, where the next cache check reads it.
 */
#include "kits/remoteconfig/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace kits::remoteconfig {
namespace {

// A steady clock does not jump when the system time is set. Its starting point is arbitrary, so
// only differences between readings mean anything.
double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A number is true unless it is 0. A text is true only as "1" or as "true" in any letter case, so
// "yes" is false.
bool truthy(const Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  if (const double* d = std::get_if<double>(&v)) return *d != 0;
  std::string s = std::get<std::string>(v);
  // The unsigned parameter matters: passing a negative char to tolower is undefined.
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
  // Reached only by a value outside the listed statuses.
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
  // The callback runs before this returns and gets the stored status as it is.
  if (done) done(dependency_);
}

void RemoteConfig::setThrottle(int maxFetches, double windowSeconds) {
  // The limit must be at least 1: with 0, fetch would read the front of an empty list of times.
  maxFetches_ = std::max(1, maxFetches);
  windowSeconds_ = std::max(0.0, windowSeconds);
}

bool RemoteConfig::readSource(std::map<std::string, Value>& values, double& throttledFor,
                              std::string& error) const {
  values.clear();
  throttledFor = 0;
  // With no source set, reading succeeds with no values, so a fetch then yields an empty set.
  if (source_.empty()) return true;
  std::ifstream in(source_, std::ios::binary);
  if (!in) {
    error = source_ + ": cannot read the remote configuration";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(content);
  } catch (const nlohmann::json::parse_error& e) {
    // FILE:LINE:COLUMN of the byte where reading stopped.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < e.byte && i < content.size(); ++i) {
      if (content[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    error =
        source_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": not valid JSON";
    return false;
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
        if (v->is_boolean())
          values[v.key()] = v->get<bool>();
        else if (v->is_number())
          values[v.key()] = v->get<double>();
        else if (v->is_string())
          values[v.key()] = v->get<std::string>();
        else {
          // One value of another kind, such as null or a list, fails the whole read. Values
          // gathered so far stay in the map, and fetch drops them.
          error =
              source_ + ": \"values\".\"" + v.key() + "\": expected true/false, a number or a text";
          return false;
        }
      }
    } else if (it.key() == "throttledForSeconds") {
      // The type is tested first because converting a text to double would throw.
      if (!it->is_number() || it->get<double>() < 0) {
        error = source_ + ": \"throttledForSeconds\": expected a number of seconds from 0";
        return false;
      }
      throttledFor = it->get<double>();
    } else {
      // Unknown keys are errors, so a misspelled key is reported and not silently ignored.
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
  // After a success at 100 with an expiration of 60, a call at 159 completes without reading and
  // one at 160 goes on. An expiration of 0 or a failed last fetch skips this shortcut.
  if (everFetched_ && info_.status == LastFetchStatus::Success && cacheExpirationSeconds > 0 &&
      t < info_.fetchTime + cacheExpirationSeconds) {
    finish(TaskOutcome::Completed);
    return;
  }
  // The local throttle: too many fetches within the window.
  fetchTimes_.erase(std::remove_if(fetchTimes_.begin(), fetchTimes_.end(),
                                   [&](double at) { return at <= t - windowSeconds_; }),
                    fetchTimes_.end());
  // With a limit of 2 and a window of 60, fetches at 0 and 10 make a call at 50 fail with an end
  // time of 60, when the oldest leaves the window. A refused call is not recorded, so it does not
  // lengthen the wait.
  if (static_cast<int>(fetchTimes_.size()) >= maxFetches_) {
    info_.status = LastFetchStatus::Failure;
    info_.reason = FetchFailureReason::Throttled;
    info_.throttledEndTime = fetchTimes_.front() + windowSeconds_;
    finish(TaskOutcome::Faulted);
    return;
  }
  // Recorded before reading, so a failed read also counts towards the throttle.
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
  // A source that announces throttling fails the fetch even if it also has values. Values fetched
  // earlier stay as they were.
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
  finish(TaskOutcome::Completed);
}

bool RemoteConfig::activate() {
  if (!fetchedPending_) return false;
  // The whole set is replaced, so a key missing from the new values falls back to its default.
  // Clearing the flag makes a repeated call return false until another fetch succeeds.
  active_ = fetched_;
  fetchedPending_ = false;
  return true;
}

bool RemoteConfig::hasValue(const std::string& key) const {
  return active_.count(key) || defaults_.count(key);
}

bool RemoteConfig::getBoolean(const std::string& key) const {
  // An active value wins even when it is false; the default is used only if the key is absent.
  if (auto it = active_.find(key); it != active_.end()) return truthy(it->second);
  if (auto it = defaults_.find(key); it != defaults_.end()) return truthy(it->second);
  return false;
}

// Assigning a fresh object returns the members to their initial state, source, clock and throttle
// included.
void RemoteConfig::reset() {
  *this = RemoteConfig();
}

}  // namespace kits::remoteconfig
