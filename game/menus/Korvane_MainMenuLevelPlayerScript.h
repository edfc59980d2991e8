#pragma once
// The main menu's player-level badge and page buttons. Each time it is enabled it shows the
// band of the stored experience ("GamePlayerLevel": band k = L div 100, "LEVEL k", the bar
// filled to L / (100 (k + 1)); from 1200 on the badge is left as it is). It also pays a
// watched rewarded video, opens the store, maker and privacy pages and quits.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "game/menus/MenuPages.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Korvane_MainMenuLevelPlayerScript : public engine::Behaviour {
 public:
  static constexpr int kPointsPerBand = 100;
  static constexpr int kTopBandStart = 1200;  // from here the badge is not touched
  static constexpr int kVideoReward = 200;

  static void describe(engine::TypeInfo<Korvane_MainMenuLevelPlayerScript>& t);

  engine::Ref<engine::ui::Image> PlayerExperiance;  // fill = progress inside the band
  engine::Ref<engine::ui::Text> LevelText;          // "LEVEL k"
  engine::Ref<engine::ui::Text> HeaderCash;
  std::string storePageUrl = menu_pages::kStorePage;
  std::string developerPageUrl = menu_pages::kDeveloperPage;
  std::string privacyPolicyUrl;  // empty: the privacy button opens nothing

  void checkLevel();
  void SetCashOnVideoClomplete();  // +200 cash, label refreshed
  void LikeGameFun();              // the application's store page
  void MoreGameFun();              // the maker's store page
  void PRIVACYPOLICY();            // the privacy policy
  void ExitGameFun();              // quits at once

 protected:
  void enabled() override { checkLevel(); }
};
