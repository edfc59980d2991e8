/*
 * Passes the game's advertising calls on to the single AdService instance. Loads and shows first
 * go through mayRequest, which attaches the clock, then checks that the service has started and
 * the stored switch reads 1; a refused load does nothing and a refused show returns false. Hiding
 * banners and managing subscriptions skip that gate. The only state kept here is the list of
 * requested interstitials.
 */
#include "game/services/AdvertisingWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/MediationSettings.h"
#include "kits/ads/AdService.h"

using kits::ads::AdFormat;
using kits::ads::AdService;

namespace {

// Built on first use. interstitialRequests hands out a reference to this same list, so a caller
// holding it sees later additions and clearing.
std::vector<std::string>& requests() {
  static std::vector<std::string> list;
  return list;
}

// The service counts its real-time durations on the frames of the current world.
void attachClock() {
  // Repeated on each start and gated request, so the service is given whichever world is current
  // by then.
  if (engine::World::hasCurrent()) AdService::attachClock(engine::World::current());
}

// Whether a request may go out; logs why not.
bool mayRequest(const char* what, const std::string& placement) {
  attachClock();
  if (!AdService::instance().started()) {
    engine::log::info(std::string("advertising: ") + what + " \"" + placement +
                      "\" not requested: the service is not started");
    return false;
  }
  // Any stored value other than 1 counts as off, not just 0.
  if (engine::Prefs::getInt(AdvertisingWrapper::kSwitchKey) != 1) {
    engine::log::info(std::string("advertising: ") + what + " \"" + placement +
                      "\" not requested: advertising is switched off remotely");
    return false;
  }
  return true;
}

}  // namespace

void AdvertisingWrapper::start(bool consent) {
  attachClock();
  AdService::instance().start(MediationSettings::applicationId, consent,
                              MediationSettings::mediationPartners);
}

bool AdvertisingWrapper::started() {
  return AdService::instance().started();
}

bool AdvertisingWrapper::adsEnabled() {
  // The same two conditions as mayRequest, but without logging or attaching the clock.
  return started() && engine::Prefs::getInt(kSwitchKey) == 1;
}

void AdvertisingWrapper::requestInterstitial(const std::string& placementName) {
  // Must come before the gate, whose early return would otherwise leave refused requests off the
  // list.
  requests().push_back(placementName);
  engine::log::info("advertising: interstitial requested for placement \"" + placementName + "\"");
  if (!mayRequest("interstitial", placementName)) return;
  AdService::instance().load(AdFormat::Interstitial, placementName);
  if (AdService::instance().isLoaded(AdFormat::Interstitial, placementName))
    AdService::instance().show(AdFormat::Interstitial, placementName);
}

void AdvertisingWrapper::loadInterstitial(const std::string& placementName) {
  if (mayRequest("interstitial", placementName))
    AdService::instance().load(AdFormat::Interstitial, placementName);
}

bool AdvertisingWrapper::showInterstitial(const std::string& placementName) {
  if (!mayRequest("interstitial", placementName)) return false;
  return AdService::instance().show(AdFormat::Interstitial, placementName);
}

void AdvertisingWrapper::loadRewardedVideo(const std::string& placementName) {
  if (mayRequest("rewarded video", placementName))
    AdService::instance().load(AdFormat::Rewarded, placementName);
}

bool AdvertisingWrapper::showRewardedVideo(const std::string& placementName,
                                           std::function<void()> onCompleted) {
  if (!mayRequest("rewarded video", placementName)) return false;
  return AdService::instance().show(AdFormat::Rewarded, placementName,
                                    [onCompleted = std::move(onCompleted)](kits::ads::AdEnd end) {
                                      // The callback runs for a completed video only, and the
                                      // second test covers the default empty function, which would
                                      // throw if called.
                                      if (end == kits::ads::AdEnd::Completed && onCompleted)
                                        onCompleted();
                                    });
}

int AdvertisingWrapper::subscribeRewardedCompleted(std::function<void()> onCompleted) {
  // The string the service passes is dropped, so subscribers are not told which video finished.
  return AdService::instance().subscribeRewardedCompleted(
      [onCompleted = std::move(onCompleted)](const std::string&) {
        if (onCompleted) onCompleted();
      });
}

void AdvertisingWrapper::unsubscribe(int subscription) {
  AdService::instance().unsubscribe(subscription);
}

bool AdvertisingWrapper::showBanner(const std::string& placementName) {
  if (!mayRequest("banner", placementName)) return false;
  return AdService::instance().showBanner(placementName);
}

void AdvertisingWrapper::hideBanner(const std::string& placementName) {
  // Not gated, so a banner can still be taken down after advertising is switched off.
  AdService::instance().hideBanner(placementName);
}

const std::vector<std::string>& AdvertisingWrapper::interstitialRequests() {
  return requests();
}

void AdvertisingWrapper::clearRequests() {
  requests().clear();
}
