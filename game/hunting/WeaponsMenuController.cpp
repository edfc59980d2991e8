/*
 * Lets the player browse, buy and equip sniper and assault rifles. Browsing records the gun type
 * and index, and buying, equipping and upgrading then act on that record instead of taking a gun
 * of their own. After a purchase or an equip the same browse step runs again, so the select, buy
 * and upgrade buttons are derived from the saved state in one place. The upgrade panel learns the
 * gun type through a static that is set before it is shown.
 */
#include "game/hunting/WeaponsMenuController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "engine/ui/Text.h"
#include "game/hunting/CashReadout.h"
#include "game/hunting/UpgradeMenuController.h"
#include "game/mission/AlertDialogController.h"
#include "game/state/GameConstants.h"

KORVANE_REGISTER(WeaponsMenuController)

namespace {
// These values are also written to UpgradeMenuController::GunTypeSelected, so both classes must
// keep 0 for sniper and 1 for assault.
constexpr int kSniper = 0;
constexpr int kAssault = 1;

using engine::show;

using gun_panel::savedLevel;
using gun_panel::showOnly;

// The 0 for an index outside the list is no real price: browse shows a placeholder in that case,
// and BuyGun returns before asking.
int priceOf(const std::vector<int>& prices, int gun) {
  return gun >= 0 && gun < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(gun)]
                                                           : 0;
}
}  // namespace

void WeaponsMenuController::describe(engine::TypeInfo<WeaponsMenuController>& t) {
  using W = WeaponsMenuController;
  t.field("HeaderCash", &W::HeaderCash)
      .field("sniperGunSelected", &W::sniperGunSelected)
      .field("assaultGunSelected", &W::assaultGunSelected)
      .field("MenuSelected", &W::MenuSelected)
      .field("AllWeapons", &W::AllWeapons)
      .field("AssaultRifles", &W::AssaultRifles)
      .field("SniperRifles", &W::SniperRifles)
      .field("AssaultPrices", &W::AssaultPrices)
      .field("SniperPrices", &W::SniperPrices)
      .field("selectBtn", &W::selectBtn)
      .field("buyBtn", &W::buyBtn)
      .field("upgradeBtn", &W::upgradeBtn)
      .field("WeaponPrice", &W::WeaponPrice)
      .field("AlertDialog", &W::AlertDialog)
      .field("maxZoom", &W::maxZoom)
      .field("UpgradeMenu", &W::UpgradeMenu)
      .field("SniperPower", &W::SniperPower)
      .field("SniperRecoilTimeText", &W::SniperRecoilTimeText)
      .field("SniperStabilityText", &W::SniperStabilityText)
      .field("SniperMaxZoomText", &W::SniperMaxZoomText)
      .field("SniperReloadTimeText", &W::SniperReloadTimeText)
      .field("SniperCapacityText", &W::SniperCapacityText)
      .field("updateCostText", &W::updateCostText)
      .field("LevelNumberText", &W::LevelNumberText)
      .operation("SelectSniperGunMenu", &W::SelectSniperGunMenu)
      .operation("SelectAssaultGunMenu", &W::SelectAssaultGunMenu)
      .operation("showSniperGuns", &W::showSniperGuns)
      .operation("showAssaultGuns", &W::showAssaultGuns)
      .operation("SelectSniperGun", &W::SelectSniperGun)
      .operation("SelectAssaultGun", &W::SelectAssaultGun)
      .operation("BuyGun", &W::BuyGun)
      .operation("SelectGun", &W::SelectGun)
      .operation("UpgradeGun", &W::UpgradeGun)
      .operation("DeactivateAllGuns", &W::DeactivateAllGuns)
      .operation("ResetSettings", &W::ResetSettings)
      .operation("SelectredGunStats", &W::SelectredGunStats)
      .operation("SelectredGunStatsAssault", &W::SelectredGunStatsAssault);
}

// Starts from the menu's mode; browsing a gun later sets the zoom row by that gun's type instead.
void WeaponsMenuController::enabled() {
  show(maxZoom, GameConstants::modeSelected != 1);
}

void WeaponsMenuController::afterUpdate() {
  showCash(HeaderCash);
}

// Switches the type that the buttons act on and saves the held sniper index as the equipped one.
// The buttons and stats are not redrawn here.
void WeaponsMenuController::SelectSniperGunMenu() {
  MenuSelected = kSniper;
  GameConstants::setGunSniper(sniperGunSelected);
}

void WeaponsMenuController::SelectAssaultGunMenu() {
  MenuSelected = kAssault;
  GameConstants::setGunAssault(assaultGunSelected);
}

// Changes the picture and the held index only. MenuSelected, the buttons and the stats stay as
// they are, unlike with browse.
void WeaponsMenuController::showSniperGuns(int g) {
  sniperGunSelected = g;
  showOnly(SniperRifles, g);
  show(maxZoom, true);
}

void WeaponsMenuController::showAssaultGuns(int g) {
  assaultGunSelected = g;
  showOnly(AssaultRifles, g);
  show(maxZoom, false);
}

// The shared step behind selecting, buying and equipping. It records the type and index first,
// since BuyGun, SelectGun and UpgradeGun read them later, then works out which button fits the
// gun's saved state.
void WeaponsMenuController::browse(int type, int i) {
  const bool sniper = type == kSniper;
  (sniper ? sniperGunSelected : assaultGunSelected) = i;
  MenuSelected = type;
  showOnly(sniper ? SniperRifles : AssaultRifles, i);
  const std::vector<int>& prices = sniper ? SniperPrices : AssaultPrices;
  // A gun outside the tables or the price list is shown as such and offers nothing.
  const bool listed = i >= 0 && i < GameConstants::kGunCount && i < static_cast<int>(prices.size());
  // The unlock value is looked up only for a listed gun. With three prices, index 3 is not listed,
  // so it is neither owned nor for sale.
  const bool owned = listed && (sniper ? GameConstants::getSniperUnlock(i)
                                       : GameConstants::getAssaultUnlock(i)) == 1;
  if (owned) {
    const bool equipped =
        i == (sniper ? GameConstants::getGunSniper() : GameConstants::getGunAssault());
    // An owned gun gets one of two buttons: upgrade if it is the equipped one of its type, select
    // if not.
    show(upgradeBtn, equipped);
    show(selectBtn, !equipped);
    show(buyBtn, false);
  } else {
    show(upgradeBtn, false);
    show(selectBtn, false);
    // An unlisted gun ends with all three buttons hidden and the no-value text as its price.
    show(buyBtn, listed);
    if (WeaponPrice)
      WeaponPrice->text = listed ? std::to_string(priceOf(prices, i)) : GunStatTexts::kNoValue;
  }
  if (sniper)
    SelectredGunStats(i);
  else
    SelectredGunStatsAssault(i);
  show(maxZoom, sniper);
  engine::log::info(std::string(sniper ? "sniper" : "assault") + " rifle " + std::to_string(i) +
                    (owned    ? " owned"
                     : listed ? " for sale"
                              : " not in the shop"));
}

void WeaponsMenuController::SelectSniperGun(int i) {
  browse(kSniper, i);
}
void WeaponsMenuController::SelectAssaultGun(int i) {
  browse(kAssault, i);
}

void WeaponsMenuController::BuyGun() {
  const bool sniper = MenuSelected == kSniper;
  const int gun = sniper ? sniperGunSelected : assaultGunSelected;
  const std::vector<int>& prices = sniper ? SniperPrices : AssaultPrices;
  // Repeats browse's range test, because the held index can also be set by the show methods, which
  // do not check it.
  if (gun < 0 || gun >= GameConstants::kGunCount || gun >= static_cast<int>(prices.size())) return;
  const int price = priceOf(prices, gun);
  const int cash = GameConstants::getCash();
  // Cash equal to the price is enough here: 300 buys a gun at 300 and leaves 0. The upgrade panel
  // asks for strictly more than its cost.
  if (cash >= price) {
    if (sniper)
      GameConstants::setSniperUnlock(gun, 1);
    else
      GameConstants::setAssaultUnlock(gun, 1);
    GameConstants::setCash(cash - price);
    showCash(HeaderCash);
    // Buying does not equip. The redraw finds the gun owned and offers select, unless its index is
    // already the equipped one.
    browse(MenuSelected, gun);
    return;
  }
  // The text is set before the dialog is shown, and the weapons are hidden to make way for it.
  AlertDialogController::MessageText = kShortOfCash;
  show(AllWeapons, false);
  show(AlertDialog, true);
}

// Saves the equipped gun before browsing it again, so the redraw swaps the select button for
// upgrade if the gun is owned.
void WeaponsMenuController::SelectGun() {
  if (MenuSelected == kSniper) {
    GameConstants::setGunSniper(sniperGunSelected);
    browse(kSniper, sniperGunSelected);
  } else {
    GameConstants::setGunAssault(assaultGunSelected);
    browse(kAssault, assaultGunSelected);
  }
}

void WeaponsMenuController::UpgradeGun() {
  // Set before UpgradeMenu is shown, because that panel reads the type when enabled. This panel's
  // own object is hidden in between.
  UpgradeMenuController::GunTypeSelected = MenuSelected;
  show(sceneObject(), false);
  show(UpgradeMenu, true);
}

// Each list is checked against its own size, so one may be shorter than kGuns. The held indexes
// and MenuSelected are kept.
void WeaponsMenuController::DeactivateAllGuns() {
  for (int i = 0; i < kGuns; ++i) {
    if (i < static_cast<int>(SniperRifles.size()))
      show(SniperRifles[static_cast<std::size_t>(i)], false);
    if (i < static_cast<int>(AssaultRifles.size()))
      show(AssaultRifles[static_cast<std::size_t>(i)], false);
  }
  show(selectBtn, false);
  show(buyBtn, false);
  show(upgradeBtn, false);
}

// Redraws nothing itself; the cash text follows after the next update, while buttons and stats
// wait for the next browse.
void WeaponsMenuController::ResetSettings() {
  GameConstants::resetPlayerPreff();
}

// Stats and cost come from the same row, that of the saved level. At level 1 this shows the cost
// item of row 1, whereas the upgrade panel shows that of row 2.
void WeaponsMenuController::SelectredGunStats(int gun) {
  const std::vector<std::string>& row =
      GameConstants::getUpdatesSniper(gun, GunStatTexts::nearestLevel(savedLevel(true, gun)));
  GunStatTexts::of(*this).showStats(row);
  GunStatTexts::of(*this).showCost(row);
}

// Reads the assault table in the same way, into the same text fields, so the last gun browsed is
// the one on show.
void WeaponsMenuController::SelectredGunStatsAssault(int gun) {
  const std::vector<std::string>& row =
      GameConstants::getUpdatesAssault(gun, GunStatTexts::nearestLevel(savedLevel(false, gun)));
  GunStatTexts::of(*this).showStats(row);
  GunStatTexts::of(*this).showCost(row);
}
