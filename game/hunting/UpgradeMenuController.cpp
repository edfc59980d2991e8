/*
 * Shows one gun's stats and sells its next upgrade level. Enabling the panel reads the static
 * GunTypeSelected, shows the equipped gun of that type and fills the texts through showStats,
 * which also decides whether the update button appears. A purchase reads the saved level again,
 * takes the price from the row of the next level, stores the new level and redraws through the
 * same selection method. GunTypeSelected must be set before the panel is shown.
 */
#include "game/hunting/UpgradeMenuController.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "game/hunting/WeaponsMenuController.h"
#include "game/mission/AlertDialogController.h"
#include "game/state/GameConstants.h"

KORVANE_REGISTER(UpgradeMenuController)

namespace {
using engine::show;

using gun_panel::savedLevel;
using gun_panel::showOnly;

// The cost item of a table row as a number; -1 when the row has none.
int costOf(const std::vector<std::string>& row) {
  // The cost is the seventh item, so a shorter row has none.
  if (row.size() < 7) return -1;
  // from_chars leaves value alone when it finds no number or one too large for int, so -1
  // survives. It stops at the first character that does not fit: "150x" gives 150, while a leading
  // space gives -1.
  int value = -1;
  const std::string& text = row[6];
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
}  // namespace

void UpgradeMenuController::describe(engine::TypeInfo<UpgradeMenuController>& t) {
  using U = UpgradeMenuController;
  t.field("Snipers", &U::Snipers)
      .field("AssaultRifles", &U::AssaultRifles)
      .field("SnipersArray", &U::SnipersArray)
      .field("AssaultRiflesArray", &U::AssaultRiflesArray)
      .field("UpdateButton", &U::UpdateButton)
      .field("maxZoom", &U::maxZoom)
      .field("selectedSniperGun", &U::selectedSniperGun)
      .field("SniperPower", &U::SniperPower)
      .field("SniperRecoilTimeText", &U::SniperRecoilTimeText)
      .field("SniperStabilityText", &U::SniperStabilityText)
      .field("SniperMaxZoomText", &U::SniperMaxZoomText)
      .field("SniperReloadTimeText", &U::SniperReloadTimeText)
      .field("SniperCapacityText", &U::SniperCapacityText)
      .field("updateCostText", &U::updateCostText)
      .field("LevelNumberText", &U::LevelNumberText)
      .field("selectedAssautGun", &U::selectedAssautGun)
      .field("AlertDialog", &U::AlertDialog)
      .operation("SelectredGunStats", &U::SelectredGunStats)
      .operation("SelectredGunStatsAssault", &U::SelectredGunStatsAssault)
      .operation("setUpdateOfSniperPurchased", &U::setUpdateOfSniperPurchased)
      .operation("setUpdateOfAssaultPurchased", &U::setUpdateOfAssaultPurchased);
}

void UpgradeMenuController::enabled() {
  // Has to equal MainMenu::UpgradesString, since Back compares the text. Setting it here also
  // covers the way in from the weapons panel, which does not set it.
  GameConstants::menuSelected = "Upgrades";
  const bool assault = GunTypeSelected == 1;
  show(AssaultRifles, assault);
  show(Snipers, !assault);
  if (assault) {
    showOnly(AssaultRiflesArray, GameConstants::getGunAssault());
    // -1 is no gun's index, so no rifle of the other type is picked.
    showOnly(SnipersArray, -1);
    SelectredGunStatsAssault(GameConstants::getGunAssault());
  } else {
    showOnly(SnipersArray, GameConstants::getGunSniper());
    showOnly(AssaultRiflesArray, -1);
    SelectredGunStats(GameConstants::getGunSniper());
  }
  show(maxZoom, !assault);
  engine::log::info(std::string("upgrade panel for the equipped ") +
                    (assault ? "assault" : "sniper") + " rifle");
}

// The gun index is checked before its level is looked up. With kLastLevel 3, stored levels 0, 1
// and 2 can be upgraded; 3 and values outside the table cannot.
bool UpgradeMenuController::upgradable(bool sniper, int gun) {
  if (gun < 0 || gun >= GameConstants::kGunCount) return false;
  const int level = savedLevel(sniper, gun);
  return level >= 0 && level < kLastLevel;
}

void UpgradeMenuController::showStats(bool sniper, int gun) {
  // Both values are kept: the nearest level picks a row that exists, while the stored one decides
  // below what happens to the cost. Stored level 1 shows the stats of row 1 and the cost of row 2.
  const int stored = savedLevel(sniper, gun);
  const int level = GunStatTexts::nearestLevel(stored);
  GunStatTexts::of(*this).showStats(sniper ? GameConstants::getUpdatesSniper(gun, level)
                                           : GameConstants::getUpdatesAssault(gun, level));
  if (!upgradable(sniper, gun)) {
    // The last level, or a value the table does not hold: nothing to buy.
    show(UpdateButton, false);
    if (stored != kLastLevel) GunStatTexts::of(*this).showCost({});
    return;
  }
  show(UpdateButton, true);
  GunStatTexts::of(*this).showCost(sniper ? GameConstants::getUpdatesSniper(gun, level + 1)
                                          : GameConstants::getUpdatesAssault(gun, level + 1));
}

void UpgradeMenuController::SelectredGunStats(int gun) {
  selectedSniperGun = gun;
  showStats(true, gun);
}

void UpgradeMenuController::SelectredGunStatsAssault(int gun) {
  selectedAssautGun = gun;
  showStats(false, gun);
}

// The message is set before the dialog is switched on, because the dialog writes it when shown.
void UpgradeMenuController::shortOfCash() {
  AlertDialogController::MessageText = WeaponsMenuController::kShortOfCash;
  if (AlertDialog) {
    // Shown again so that it writes the message now.
    AlertDialog->setActive(false);
    AlertDialog->setActive(true);
  }
}

void UpgradeMenuController::setUpdateOfSniperPurchased() {
  // This operation serves both gun types: with assault selected it hands over to the assault
  // purchase and keeps the zoom row hidden.
  if (GunTypeSelected == 1) {
    setUpdateOfAssaultPurchased();
    show(maxZoom, false);
    return;
  }
  const int gun = selectedSniperGun;
  if (!upgradable(true, gun)) return SelectredGunStats(gun);
  const int level = savedLevel(true, gun);
  const int price = costOf(GameConstants::getUpdatesSniper(gun, level + 1));
  // A cost of 300 is refused at 300 cash and accepted at 301, leaving 1. The test against 0 keeps
  // costOf's -1 from passing as a price.
  if (price >= 0 && price < GameConstants::getCash()) {
    GameConstants::SetSniperLevelUpdate(gun, level + 1);
    GameConstants::DecrementCash(price);
  } else {
    shortOfCash();
  }
  // Redraws from the saved level after either outcome; a step from 2 to 3 hides the update button.
  SelectredGunStats(gun);
}

void UpgradeMenuController::setUpdateOfAssaultPurchased() {
  const int gun = selectedAssautGun;
  if (!upgradable(false, gun)) return SelectredGunStatsAssault(gun);
  const int level = savedLevel(false, gun);
  const int price = costOf(GameConstants::getUpdatesAssault(gun, level + 1));
  if (price >= 0 && price < GameConstants::getCash()) {
    GameConstants::DecrementCash(price);
    GameConstants::SetAssaultLevelUpdate(gun, level + 1);
  } else {
    shortOfCash();
  }
  // The assault redraw also runs after a refusal, so the texts match what is stored.
  SelectredGunStatsAssault(gun);
}
