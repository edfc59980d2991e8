#pragma once
// The menu's rewarded-video button and its reward, an interstitial button, and the back key.
// While enabled it listens for completed rewarded videos and pays 200 cash for each (a video
// closed early, or one that completes while the handler is disabled, pays nothing); the three
// cash labels then show the new balance. The back key (Escape) quits at once.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {
class Text;
}

class Inapp_handler : public engine::Behaviour {
 public:
  static constexpr int kVideoReward = 200;
  static constexpr const char* kBackKey = "escape";

  static void describe(engine::TypeInfo<Inapp_handler>& t);

  engine::Ref<engine::ui::Text> HeaderCash;
  engine::Ref<engine::ui::Text> txt1;
  engine::Ref<engine::ui::Text> txt2;
  // Advertising placements.
  std::string rewardedAdUnitId = "Rewarded_MainMenu";
  std::string interOnModeSelection = "Interstitial_ModeSelection";

  // Loads a rewarded video and shows it (nothing is shown while none has loaded yet).
  void showRewardVideo();
  // A rewarded video was watched to the end: +200 cash, every label refreshed.
  void reward();
  // Loads and shows an interstitial.
  void ads();

 protected:
  void enabled() override;
  void disabled() override;
  void afterUpdate() override;
  void destroyed() override;

 private:
  void unsubscribe();
  int listener_ = 0;
};
