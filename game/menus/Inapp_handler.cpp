/*
 * Ties the rewarded-video payment to the time the handler is enabled. Showing a video pays nothing
 * by itself: the payment comes through the completion subscription, whose id is kept in listener_,
 * with 0 meaning none.
 */
#include "game/menus/Inapp_handler.h"

#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(Inapp_handler)

void Inapp_handler::describe(engine::TypeInfo<Inapp_handler>& t) {
  using H = Inapp_handler;
  t.field("HeaderCash", &H::HeaderCash)
      .field("txt1", &H::txt1)
      .field("txt2", &H::txt2)
      .field("rewardedAdUnitId", &H::rewardedAdUnitId)
      .field("interOnModeSelection", &H::interOnModeSelection)
      .operation("showRewardVideo", &H::showRewardVideo)
      .operation("reward", &H::reward)
      .operation("ads", &H::ads);
}

void Inapp_handler::enabled() {
  // Drops any earlier subscription, since two live ones would pay 400 for a single video.
  unsubscribe();
  engine::Ref<Inapp_handler> self(this);
  // The callback holds a Ref and tests it on each call, so it does nothing once the handler can no
  // longer be reached.
  listener_ = AdvertisingWrapper::subscribeRewardedCompleted([self] {
    if (Inapp_handler* handler = self.get()) handler->reward();
  });
}

void Inapp_handler::disabled() {
  unsubscribe();
}

void Inapp_handler::destroyed() {
  unsubscribe();
}

void Inapp_handler::unsubscribe() {
  // Makes repeated calls harmless, such as destroyed() following disabled().
  if (listener_ == 0) return;
  AdvertisingWrapper::unsubscribe(listener_);
  listener_ = 0;
}

void Inapp_handler::showRewardVideo() {
  AdvertisingWrapper::loadRewardedVideo(rewardedAdUnitId);
  AdvertisingWrapper::showRewardedVideo(rewardedAdUnitId);
}

void Inapp_handler::reward() {
  // Added before the balance is read, so the labels show the new total: 500 becomes 700.
  Korvane_GameConstants::incrementCash(kVideoReward);
  const std::string balance = std::to_string(Korvane_GameConstants::getCash());
  for (const auto& label : {HeaderCash, txt1, txt2})
    if (label) label->text = balance;
}

void Inapp_handler::ads() {
  AdvertisingWrapper::requestInterstitial(interOnModeSelection);
}

void Inapp_handler::afterUpdate() {
  if (world().input().keyDown(kBackKey)) engine::Application::quit();
}
