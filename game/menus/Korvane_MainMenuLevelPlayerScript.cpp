/*
 * Turns the stored experience points into a level badge and serves the menu's buttons. Enabling
 * the component runs checkLevel; the reward and page methods do not depend on it and act on their
 * own when called.
 */
#include "game/menus/Korvane_MainMenuLevelPlayerScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(Korvane_MainMenuLevelPlayerScript)

void Korvane_MainMenuLevelPlayerScript::describe(
    engine::TypeInfo<Korvane_MainMenuLevelPlayerScript>& t) {
  using M = Korvane_MainMenuLevelPlayerScript;
  t.field("PlayerExperiance", &M::PlayerExperiance)
      .field("LevelText", &M::LevelText)
      .field("HeaderCash", &M::HeaderCash)
      .field("storePageUrl", &M::storePageUrl)
      .field("developerPageUrl", &M::developerPageUrl)
      .field("privacyPolicyUrl", &M::privacyPolicyUrl)
      .operation("checkLevel", &M::checkLevel)
      .operation("SetCashOnVideoClomplete", &M::SetCashOnVideoClomplete)
      .operation("LikeGameFun", &M::LikeGameFun)
      .operation("MoreGameFun", &M::MoreGameFun)
      .operation("PRIVACYPOLICY", &M::PRIVACYPOLICY)
      .operation("ExitGameFun", &M::ExitGameFun);
}

void Korvane_MainMenuLevelPlayerScript::checkLevel() {
  const int points = Korvane_GameConstants::getGamePlayerLevel();
  // Returning here leaves both bar and text alone. The last value that updates them is 1199, which
  // gives band 11 and a fill of 1199/1200.
  if (points >= kTopBandStart) return;
  // Values below 100, negative ones included, give band 0; above that integer division drops the
  // remainder, so 250 points give band 2.
  const int band = points < kPointsPerBand ? 0 : points / kPointsPerBand;
  // The fill is measured from zero points to the end of the band, not from the band's start: 250
  // points fill 250/300, about 0.83, and reaching 300 drops the bar to 300/400, or 0.75.
  const float fill = static_cast<float>(points) / static_cast<float>(kPointsPerBand * (band + 1));
  if (PlayerExperiance) PlayerExperiance->setFillAmount(fill);
  if (LevelText) LevelText->text = "LEVEL " + std::to_string(band);
}

void Korvane_MainMenuLevelPlayerScript::SetCashOnVideoClomplete() {
  engine::log::info("player level: rewarded video complete, +" + std::to_string(kVideoReward));
  // The payment does not depend on the label, and it comes first so that the label shows the total
  // with the reward included.
  Korvane_GameConstants::incrementCash(kVideoReward);
  if (HeaderCash) HeaderCash->text = std::to_string(Korvane_GameConstants::getCash());
}

void Korvane_MainMenuLevelPlayerScript::LikeGameFun() {
  menu_pages::open(storePageUrl, "store page");
}

void Korvane_MainMenuLevelPlayerScript::MoreGameFun() {
  menu_pages::open(developerPageUrl, "maker's page");
}

void Korvane_MainMenuLevelPlayerScript::PRIVACYPOLICY() {
  menu_pages::open(privacyPolicyUrl, "privacy policy");
}

void Korvane_MainMenuLevelPlayerScript::ExitGameFun() {
  engine::Application::quit();
}
