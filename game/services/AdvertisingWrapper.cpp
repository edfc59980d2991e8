#include "game/services/AdvertisingWrapper.h"

#include <utility>

#include "engine/core/Log.h"

namespace {
std::vector<std::string>& requests() {
  static std::vector<std::string> list;
  return list;
}

struct RewardedVideos {
  bool loaded = false;
  bool showing = false;
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> listeners;
};
RewardedVideos& rewarded() {
  static RewardedVideos state;
  return state;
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
  rewarded().loaded = false;
  rewarded().showing = false;
}

void AdvertisingWrapper::loadRewardedVideo(const std::string& placementName) {
  RewardedVideos& r = rewarded();
  if (r.loaded) return;
  engine::log::info("advertising: rewarded video requested for placement \"" + placementName +
                    "\"");
  r.loaded = true;
}

bool AdvertisingWrapper::showRewardedVideo(const std::string& placementName) {
  RewardedVideos& r = rewarded();
  if (!r.loaded || r.showing) return false;
  r.loaded = false;
  r.showing = true;
  engine::log::info("advertising: rewarded video shown for placement \"" + placementName + "\"");
  return true;
}

bool AdvertisingWrapper::rewardedVideoShowing() {
  return rewarded().showing;
}

bool AdvertisingWrapper::endRewardedVideo(bool completed) {
  RewardedVideos& r = rewarded();
  if (!r.showing) return false;
  r.showing = false;
  engine::log::info(completed ? "advertising: rewarded video completed"
                              : "advertising: rewarded video closed early");
  if (!completed) return true;
  // A listener may add or remove listeners: tell a copy.
  const auto listeners = r.listeners;
  for (const auto& [id, listener] : listeners)
    if (listener) listener();
  return true;
}

int AdvertisingWrapper::addRewardedVideoCompletedListener(std::function<void()> listener) {
  RewardedVideos& r = rewarded();
  r.listeners.emplace_back(r.nextId, std::move(listener));
  return r.nextId++;
}

void AdvertisingWrapper::removeRewardedVideoCompletedListener(int id) {
  auto& list = rewarded().listeners;
  std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}
