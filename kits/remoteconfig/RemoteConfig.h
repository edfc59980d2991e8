#pragma once
// The remote-configuration service: named values fetched from a source, cached, and made
// active on request, with defaults for every value the source does not hold.
//
// The source is a local JSON file (`setSourceFile`; the command line's --remote-config):
//
//   {"values": {"ShowAdsAndroid": false, "GameEasy": true},
//    "throttledForSeconds": 0}
//
// `values` holds booleans, numbers or strings; `throttledForSeconds` (optional) makes the
// source answer every fetch as throttled for that long. With no source file a fetch succeeds
// with no values, so the defaults hold. A missing or unreadable file (or one that is not a
// regular file or a pipe, or is larger than 1 MB), bad JSON (numbers beyond a double's
// range and nesting deeper than 256 levels included) or a value of another kind is a failed
// fetch (the task faults, the last-fetch status is a failure with the reason Error),
// reported in one log line "FILE: message" or "FILE:LINE:COLUMN: message"; it never stops
// the game, and the values keep their defaults. A pipe (`<(…)`) is read once and its text
// answers every later fetch.
//
// Fetches are also throttled locally: more than `maxFetches` fetches within `windowSeconds`
// of the service's clock fail as throttled until the window has moved on (default 5 an hour).
// A fetch whose cache expiration has not yet passed since the last successful fetch is
// answered from the cache and does not count.
//
// Continuations run before the call returns (the source is local); callers write them as
// they would for a service that answers later. Process-wide; `reset` gives a fresh launch.
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kits::remoteconfig {

// The outcome of the dependency check; only Available lets the service be used.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

// How a fetch task ended.
enum class TaskOutcome { Completed, Faulted, Canceled };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::None;
  double fetchTime = 0;         // service clock of the last successful fetch
  double throttledEndTime = 0;  // service clock until which fetches are throttled
};

using Value = std::variant<bool, double, std::string>;

class RemoteConfig {
 public:
  static constexpr int kDefaultMaxFetches = 5;
  static constexpr double kDefaultWindowSeconds = 3600;

  static RemoteConfig& instance();

  // Checks (and would fix) what the service needs; `done` receives the status.
  void checkAndFixDependencies(const std::function<void(DependencyStatus)>& done);
  // What the check reports (tests; Available by default).
  void setDependencyStatus(DependencyStatus status) { dependency_ = status; }

  // Registers the defaults; a later call replaces them.
  void setDefaults(std::map<std::string, Value> defaults) { defaults_ = std::move(defaults); }
  // Fetches from the source unless a successful fetch is younger than `cacheExpirationSeconds`.
  // The fetched values wait for `activate`. `done` receives the task's outcome.
  void fetch(double cacheExpirationSeconds, const std::function<void(TaskOutcome)>& done);
  // Makes the last fetched values the active ones; false when there was nothing new.
  bool activate();
  const FetchInfo& info() const { return info_; }

  // The active value of `key`, else its default, else false. Numbers are true when not 0;
  // texts "true"/"1" are true (case-insensitive).
  bool getBoolean(const std::string& key) const;
  bool hasValue(const std::string& key) const;

  // The source file; empty: no file (defaults only).
  void setSourceFile(const std::string& path) {
    source_ = path;
    sourceIsStream_ = false;
    streamText_.clear();
  }
  const std::string& sourceFile() const { return source_; }
  void setThrottle(int maxFetches, double windowSeconds);
  // The service clock in seconds (default: a steady clock); tests set their own.
  void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
  double now() const;

  // Back to a fresh launch (no source, no values, default throttle, the steady clock).
  void reset();

 private:
  bool readSource(std::map<std::string, Value>& values, double& throttledFor, std::string& error);

  DependencyStatus dependency_ = DependencyStatus::Available;
  std::map<std::string, Value> defaults_, fetched_, active_;
  bool fetchedPending_ = false;
  bool everFetched_ = false;
  FetchInfo info_;
  std::string source_;
  bool sourceIsStream_ = false;
  std::string streamText_;
  int maxFetches_ = kDefaultMaxFetches;
  double windowSeconds_ = kDefaultWindowSeconds;
  std::vector<double> fetchTimes_;
  std::function<double()> clock_;
};

const char* dependencyStatusName(DependencyStatus status);

}  // namespace kits::remoteconfig
