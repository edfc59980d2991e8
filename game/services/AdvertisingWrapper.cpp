#include "game/services/AdvertisingWrapper.h"

#include "engine/core/Log.h"

namespace {
std::vector<std::string>& requests() {
  static std::vector<std::string> list;
  return list;
}
}  // namespace

void AdvertisingWrapper::requestInterstitial(const std::string& placementName) {
  requests().push_back(placementName);
  engine::log::info("advertising: interstitial requested for placement \"" + placementName + "\"");
}

const std::vector<std::string>& AdvertisingWrapper::interstitialRequests() {
  return requests();
}

void AdvertisingWrapper::clearRequests() {
  requests().clear();
}
