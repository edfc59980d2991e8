/*
 * Runs one chain of steps per start: started asks for the dependency check, its callback calls
 * InitializeFirebase, that calls FetchDataAsync, and the fetch callback ends in FetchComplete.
 * Each step starts the next, so a failed dependency check leaves no defaults registered and no
 * fetch made. The result leaves this class through the preferences store, under the key
 * AdvertisingWrapper names, while DebugLog gathers the text of the steps in logText.
 */
#include "game/services/RemoteConfig_FB_Script.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "game/services/AdvertisingWrapper.h"
#include "kits/remoteconfig/RemoteConfig.h"

KORVANE_REGISTER(RemoteConfig_FB_Script)

using namespace kits::remoteconfig;

namespace {
std::string seconds(double t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", t);
  return buffer;
}
}  // namespace

void RemoteConfig_FB_Script::describe(engine::TypeInfo<RemoteConfig_FB_Script>& t) {
  using M = RemoteConfig_FB_Script;
  t.field("logText", &M::logText)
      .field("dependencyStatus", &M::dependencyStatus)
      .field("isFirebaseInitialized", &M::isFirebaseInitialized);
}

void RemoteConfig_FB_Script::DebugLog(const std::string& line, bool error) {
  if (error)
    engine::log::error("remote config: " + line);
  else
    engine::log::info("remote config: " + line);
  logText += line + "\n";
  // Drops the oldest characters once the text is over the limit: with 16380 stored, the line "abc"
  // and its newline make 16384, so the first 2 go. The cut can fall inside a line.
  if (logText.size() > kMaxLogSize) logText.erase(0, logText.size() - kMaxLogSize);
}

void RemoteConfig_FB_Script::started() {
  RemoteConfig::instance().checkAndFixDependencies([this](DependencyStatus status) {
    dependencyStatus = dependencyStatusName(status);
    if (status != DependencyStatus::Available) {
      DebugLog("Could not resolve all dependencies: " + dependencyStatus, true);
      return;
    }
    InitializeFirebase();
  });
}

void RemoteConfig_FB_Script::InitializeFirebase() {
  RemoteConfig::instance().setDefaults(
      {{"GameEasy", false}, {"ShowAdsIOS", false}, {kShowAdsKey, true}});
  DebugLog("RemoteConfig configured and ready!");
  isFirebaseInitialized = true;
  FetchDataAsync();
}

void RemoteConfig_FB_Script::FetchDataAsync() {
  DebugLog("Fetching data...");
  RemoteConfig::instance().fetch(
      0, [this](TaskOutcome outcome) { FetchComplete(static_cast<int>(outcome)); });
}

void RemoteConfig_FB_Script::FetchComplete(int outcome) {
  // This switch only logs. What happens next depends on the status read below, so a canceled or
  // faulted task passes through that second switch as well.
  switch (static_cast<TaskOutcome>(outcome)) {
    case TaskOutcome::Canceled:
      DebugLog("Fetch canceled.");
      break;
    case TaskOutcome::Faulted:
      DebugLog("Fetch encountered an error.");
      break;
    case TaskOutcome::Completed:
      DebugLog("Fetch completed successfully!");
      break;
  }
  RemoteConfig& config = RemoteConfig::instance();
  const FetchInfo& info = config.info();
  switch (info.status) {
    case LastFetchStatus::Success: {
      // Activation comes before getBoolean so that the read sees the fetched values.
      config.activate();
      DebugLog("Remote data loaded and ready (last fetch time " + seconds(info.fetchTime) + ").");
      const bool showAds = config.getBoolean(kShowAdsKey);
      engine::Prefs::setInt(AdvertisingWrapper::kSwitchKey, showAds ? 1 : 0);
      DebugLog(std::string(AdvertisingWrapper::kSwitchKey) + " = " + (showAds ? "1" : "0"));
      break;
    }
    case LastFetchStatus::Failure:
      if (info.reason == FetchFailureReason::Throttled)
        DebugLog("Fetch throttled until " + seconds(info.throttledEndTime));
      else
        DebugLog("Fetch failed for unknown reason");
      break;
    case LastFetchStatus::Pending:
      DebugLog("Latest Fetch call still pending.");
      break;
  }
}
