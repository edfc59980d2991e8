#pragma once
// Reads the remote settings when its scene starts and turns the stored advertising switch
// "RemoteConfigCheck" on or off from "ShowAdsAndroid": the service's dependencies are
// checked, the defaults registered ("GameEasy" false, "ShowAdsIOS" false, "ShowAdsAndroid"
// true), a fresh fetch made (cache expiration 0) and, on success, the values activated and
// the switch stored. A failed, throttled or pending fetch only writes diagnostic lines and
// leaves the switch as it was (0 on a fresh install).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class RemoteConfig_FB_Script : public engine::Behaviour {
 public:
  static constexpr const char* kShowAdsKey = "ShowAdsAndroid";
  // The accumulated diagnostic text keeps at most this many characters (the newest).
  static constexpr std::size_t kMaxLogSize = 16382;

  static void describe(engine::TypeInfo<RemoteConfig_FB_Script>& t);

  // Diagnostic state only.
  std::string logText;
  std::string dependencyStatus;  // the service's readiness result, by name
  bool isFirebaseInitialized = false;

  // Registers the defaults, then fetches (the steps after a successful dependency check).
  void InitializeFirebase();
  void FetchDataAsync();

 protected:
  void started() override;

 private:
  void DebugLog(const std::string& line, bool error = false);
  void FetchComplete(int outcome);
};
