#pragma once
// The game's single door to the advertising service (kits/ads). Every call returns at once.
//
// Rules the wrapper keeps for the whole game:
// - `start(consent)` starts the service once, with the player's consent, which the service
//   hands to each mediation partner (MediationSettings::mediationPartners). The consent
//   screen calls it; later calls change nothing.
// - Nothing reaches the service before `start`, nor while the stored switch
//   "RemoteConfigCheck" is 0 (advertising switched off remotely). Such calls are logged
//   ("advertising: ... not requested: ...") and still listed in `interstitialRequests`.
// - Requests are personalised only when the player consented (the service was started with
//   consent true).
//
// Rewarded videos pay through their completion: a video watched to the end calls the
// `onCompleted` given to showRewardedVideo and every subscriber of
// subscribeRewardedCompleted; one closed early calls neither. A menu that pays only while
// its handler is enabled subscribes in enabled and unsubscribes in disabled:
//
//   void Inapp_handler::enabled() {
//     subscription_ = AdvertisingWrapper::subscribeRewardedCompleted([this] { reward(); });
//   }
//   void Inapp_handler::disabled() { AdvertisingWrapper::unsubscribe(subscription_); }
//   void Inapp_handler::showRewardVideo() {
//     AdvertisingWrapper::loadRewardedVideo(MediationSettings::rewardedAdUnitId);
//     AdvertisingWrapper::showRewardedVideo(MediationSettings::rewardedAdUnitId);
//   }
//
// With no network behind the service, a shown advertisement stays until the automation
// command `ad complete|close` ends it, or (no script) for a few seconds, watched to the end.
#include <functional>
#include <string>
#include <vector>

class AdvertisingWrapper {
 public:
  // The stored remote switch: 1 while advertising is on.
  static constexpr const char* kSwitchKey = "RemoteConfigCheck";

  // Starts the advertising service once with the consent flag; later calls are ignored.
  static void start(bool consent);
  static bool started();
  // Whether requests may reach the service now: started and "RemoteConfigCheck" is 1.
  static bool adsEnabled();

  // Asks for an interstitial of the placement, shown as soon as it has loaded (at once,
  // without a network). Also listed in interstitialRequests, whether or not it was sent.
  static void requestInterstitial(const std::string& placementName);
  // Loads an interstitial of the placement (nothing when one is loaded already).
  static void loadInterstitial(const std::string& placementName);
  // Shows the loaded interstitial of the placement; false when none is loaded or ads are off.
  static bool showInterstitial(const std::string& placementName);

  // Loads a rewarded video (only while none is loaded or loading for the placement).
  static void loadRewardedVideo(const std::string& placementName);
  // Shows the loaded rewarded video; `onCompleted` runs once if it is watched to the end and
  // never if it is closed early. False (nothing shown, nothing paid) when none is loaded.
  static bool showRewardedVideo(const std::string& placementName,
                                std::function<void()> onCompleted = {});
  // The completion notification of every rewarded video; returns an id for unsubscribe.
  static int subscribeRewardedCompleted(std::function<void()> onCompleted);
  static void unsubscribe(int subscription);

  // Shows or hides the banner of the placement.
  static bool showBanner(const std::string& placementName);
  static void hideBanner(const std::string& placementName);

  // Every interstitial placement the game asked for since launch (or the last clear),
  // oldest first, whether or not it reached the service.
  static const std::vector<std::string>& interstitialRequests();
  // Forgets the list above (tests).
  static void clearRequests();
};
