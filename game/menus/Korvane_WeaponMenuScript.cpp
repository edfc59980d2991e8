/*
 * Drives a two-tab shop whose tabs share one set of stat bars, labels and buttons. The tab and
 * arrow handlers move a browse index and go through SelectPistolGun or SelectAssaultGun, which
 * read ownership and the equipped weapon from Korvane_GameConstants and redraw showcase, buttons,
 * price and stats. BuyGun and SelectGun therefore write to Korvane_GameConstants first and
 * reselect afterwards. MenuSelected follows the kind on display, riffle_check the tab that was
 * opened, and BuyGun reads both.
 */
#include "game/menus/Korvane_WeaponMenuScript.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "engine/core/TypeInfo.h"
#include "engine/io/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(Korvane_WeaponMenuScript)

namespace {

using K = Korvane_GameConstants;
using Objects = std::vector<engine::Ref<engine::SceneObject>>;

using engine::show;

// Shows entry g of the list and hides the others.
void showOnly(Objects& list, int g) {
  // An index outside the list matches no entry, so every showcase ends up hidden.
  for (std::size_t i = 0; i < list.size(); ++i) show(list[i], static_cast<int>(i) == g);
}

float parse(const std::string& text) {
  float value = 0;
  engine::fromChars(text.data(), text.data() + text.size(), value);
  return value;
}

// Turns one catalogue figure into a bar length relative to the best value. With best 70, a power
// of 35 fills 35 / 70 = 0.5; with best 3, a recoil of 6 fills 3 / 6 = 0.5. A zero in a
// smaller-is-better stat counts as a full bar, which also avoids dividing by zero. The best values
// must keep up with the catalogue: a figure that beats its constant gives a ratio above 1.
void fill(const engine::Ref<engine::ui::Image>& bar, float best, const std::string& stat,
          bool higherIsBetter) {
  if (!bar) return;
  const float value = parse(stat);
  // Power grows toward the best value; the other stats are better the smaller they are.
  const float amount = higherIsBetter ? value / best : (value != 0 ? best / value : 1.0f);
  bar->setFillAmount(amount);
}

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// What a shop read-out shows for a weapon it has no figure for.
constexpr const char* kNoValue = "—";

// The silent counterpart of priceOf: drawing code asks this first, so showing an unpriced weapon
// logs nothing. With 3 prices, indexes 0 to 2 pass, while -1 and 3 do not.
bool listed(const std::vector<int>& prices, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < prices.size();
}

// The price as the shop shows it: the number, or "—" for a weapon outside the list.
std::string priceText(const std::vector<int>& prices, int index) {
  return listed(prices, index) ? std::to_string(prices[static_cast<std::size_t>(index)]) : kNoValue;
}

}  // namespace

void Korvane_WeaponMenuScript::describe(engine::TypeInfo<Korvane_WeaponMenuScript>& t) {
  using W = Korvane_WeaponMenuScript;
  // The strings are the names that fields and operations are looked up by, so each spelling has to
  // stay as it is even if the C++ member is renamed.
  t.field("HeaderCash", &W::HeaderCash)
      .field("PistolGunSelected", &W::PistolGunSelected)
      .field("assaultGunSelected", &W::assaultGunSelected)
      .field("MenuSelected", &W::MenuSelected)
      .field("AssaultRifles", &W::AssaultRifles)
      .field("PistolRifles", &W::PistolRifles)
      .field("AssaultPrices", &W::AssaultPrices)
      .field("PistolPrices", &W::PistolPrices)
      .field("selectBtn", &W::selectBtn)
      .field("buyBtn", &W::buyBtn)
      .field("WeaponPrice", &W::WeaponPrice)
      .field("pistolIndexShow", &W::pistolIndexShow)
      .field("AssaultIndexShow", &W::AssaultIndexShow)
      .field("NotificationText", &W::NotificationText)
      .field("riffle_check", &W::riffle_check)
      .field("PistolPower", &W::PistolPower)
      .field("PistolRecoilTimeText", &W::PistolRecoilTimeText)
      .field("PistolStabilityText", &W::PistolStabilityText)
      .field("PistolReloadTimeText", &W::PistolReloadTimeText)
      .field("LevelNumberText", &W::LevelNumberText)
      .field("GunNameText", &W::GunNameText)
      .operation("SelectPistolGunMenu", &W::SelectPistolGunMenu)
      .operation("SelectAssaultGunMenu", &W::SelectAssaultGunMenu)
      .operation("ShowNextPistol", &W::ShowNextPistol)
      .operation("ShowPreviousPistol", &W::ShowPreviousPistol)
      .operation("showPistolGuns", &W::showPistolGuns)
      .operation("showAssaultGuns", &W::showAssaultGuns)
      .operation("SelectPistolGun", &W::SelectPistolGun)
      .operation("SelectAssaultGun", &W::SelectAssaultGun)
      .operation("SelectGunInHolder", &W::SelectGunInHolder)
      .operation("SelectredGunStats", &W::SelectredGunStats)
      .operation("SelectredGunStatsAssault", &W::SelectredGunStatsAssault)
      .operation("BuyGun", &W::BuyGun)
      .operation("SelectGun", &W::SelectGun)
      .operation("DeactivateAllGuns", &W::DeactivateAllGuns)
      .operation("ResetSettings", &W::ResetSettings)
      .operation("SetCashOnVideoClomplete", &W::SetCashOnVideoClomplete);
}

// Returns -1 for a weapon without a price, and callers must test for it before comparing with the
// cash. A balance of 0 is not below -1, so the comparison alone would let the purchase through,
// and subtracting -1 would even add 1 to the balance.
int Korvane_WeaponMenuScript::priceOf(const std::vector<int>& prices, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= prices.size()) {
    engine::log::error("weapon shop: no price for weapon " + std::to_string(index));
    return -1;
  }
  return prices[static_cast<std::size_t>(index)];
}

// Weapon 0 of each kind is stored as owned on every opening. This comes before SelectPistolGun,
// which reads the ownership to choose the buttons. The shop opens on the pistol tab whichever tab
// was open last; the assault index is reset when its own tab is chosen.
void Korvane_WeaponMenuScript::enabled() {
  K::setPistolUnlock(0, 1);
  K::setAssaultUnlock(0, 1);
  MenuSelected = 0;
  riffle_check = false;
  showPistolGuns(0);
  pistolIndexShow = 0;
  SelectPistolGun(0);
}

// Walks both lists in full, with no index limit, so no showcase remains on screen once the shop is
// closed.
void Korvane_WeaponMenuScript::disabled() {
  for (auto& showcase : AssaultRifles) show(showcase, false);
  for (auto& showcase : PistolRifles) show(showcase, false);
}

// upTo is inclusive and may exceed the list: with 3 showcases and upTo 6, entries 0 to 2 are
// hidden and the loop ends there.
void Korvane_WeaponMenuScript::hideShowcases(Objects& list, int upTo) {
  for (int i = 0; i <= upTo && static_cast<std::size_t>(i) < list.size(); ++i)
    show(list[static_cast<std::size_t>(i)], false);
}

// Selecting a pistol touches only the pistol showcases, so those of the other tab have to be
// hidden here. Clearing riffle_check makes BuyGun charge for a pistol again.
void Korvane_WeaponMenuScript::SelectPistolGunMenu() {
  MenuSelected = 0;
  showPistolGuns(0);
  pistolIndexShow = 0;
  SelectPistolGun(0);
  hideShowcases(AssaultRifles, kLastAssault);
  riffle_check = false;
}

// Mirror of SelectPistolGunMenu. Setting riffle_check is what sends BuyGun to the assault prices;
// SelectAssaultGun alone changes only MenuSelected.
void Korvane_WeaponMenuScript::SelectAssaultGunMenu() {
  hideShowcases(PistolRifles, kLastPistol);
  MenuSelected = 1;
  showAssaultGuns(0);
  AssaultIndexShow = 0;
  SelectAssaultGun(0);
  riffle_check = true;
}

// Serves both tabs, with MenuSelected deciding which index moves. The position wraps at the end:
// assault goes 5, 6, 0 and pistols go 1, 2, 0.
void Korvane_WeaponMenuScript::ShowNextPistol() {
  if (MenuSelected == 1) {
    if (AssaultIndexShow != kLastAssault) {
      ++AssaultIndexShow;
      SelectAssaultGun(AssaultIndexShow);
      showAssaultGuns(AssaultIndexShow);
    } else {
      showAssaultGuns(0);
      SelectAssaultGun(0);
      AssaultIndexShow = 0;
    }
    return;
  }
  if (pistolIndexShow != kLastPistol) {
    ++pistolIndexShow;
    SelectPistolGun(pistolIndexShow);
    showPistolGuns(pistolIndexShow);
  } else {
    showPistolGuns(0);
    SelectPistolGun(0);
    pistolIndexShow = 0;
  }
}

// Steps back on either tab and wraps below zero: from assault 0 to 6, from pistol 0 to 2. In the
// wrapping branches the index is stored after the calls, which take the constant instead.
void Korvane_WeaponMenuScript::ShowPreviousPistol() {
  if (MenuSelected == 1) {
    engine::log::error("weapon shop: previous from assault position " +
                       std::to_string(AssaultIndexShow));
    if (AssaultIndexShow <= 0) {
      showAssaultGuns(kLastAssault);
      SelectAssaultGun(kLastAssault);
      AssaultIndexShow = kLastAssault;
    } else {
      engine::log::error("weapon shop: stepping back");
      --AssaultIndexShow;
      SelectAssaultGun(AssaultIndexShow);
      showAssaultGuns(AssaultIndexShow);
    }
    return;
  }
  if (pistolIndexShow > 0) {
    --pistolIndexShow;
    SelectPistolGun(pistolIndexShow);
    showPistolGuns(pistolIndexShow);
  } else {
    showPistolGuns(kLastPistol);
    SelectPistolGun(kLastPistol);
    pistolIndexShow = kLastPistol;
  }
}

// Changes only the showcase and the selected index. Buttons, price and stats stay as they were
// until SelectPistolGun runs, so the handlers call both.
void Korvane_WeaponMenuScript::showPistolGuns(int g) {
  PistolGunSelected = g;
  showOnly(PistolRifles, g);
}

void Korvane_WeaponMenuScript::showAssaultGuns(int g) {
  assaultGunSelected = g;
  showOnly(AssaultRifles, g);
}

// Puts a pistol on display without equipping it; SelectGun does that. It leaves pistolIndexShow
// alone, so a caller that browses has to keep the index in step itself.
void Korvane_WeaponMenuScript::SelectPistolGun(int i) {
  PistolGunSelected = i;
  MenuSelected = 0;
  showOnly(PistolRifles, i);
  const bool owned = K::getPistolUnlock(i) == 1;
  // A weapon outside the price list offers no purchase.
  show(buyBtn, !owned && listed(PistolPrices, i));
  // With pistol 0 equipped and pistol 1 owned, viewing 1 offers the equip button. Viewing 0 shows
  // neither button, since it is owned and already in use.
  show(selectBtn, owned && i != K::getGunPistol());
  showPricePanel(!owned);
  if (!owned) setText(WeaponPrice, priceText(PistolPrices, i));
  // Also writes the price label for an owned weapon, which stays out of sight while its panel is
  // hidden.
  SelectredGunStats(i);
}

// Same steps as SelectPistolGun, against the assault ownership, prices and equipped weapon.
// AssaultIndexShow and riffle_check are left to the callers.
void Korvane_WeaponMenuScript::SelectAssaultGun(int i) {
  assaultGunSelected = i;
  MenuSelected = 1;
  showOnly(AssaultRifles, i);
  const bool owned = K::getAssaultUnlock(i) == 1;
  // A weapon outside the price list offers no purchase.
  show(buyBtn, !owned && listed(AssaultPrices, i));
  show(selectBtn, owned && i != K::getGunAssault());
  showPricePanel(!owned);
  if (!owned) setText(WeaponPrice, priceText(AssaultPrices, i));
  SelectredGunStatsAssault(i);
}

// Redraws the current weapon of the kind on display, reading ownership and equipment afresh.
void Korvane_WeaponMenuScript::SelectGunInHolder() {
  if (MenuSelected == 1)
    SelectAssaultGun(AssaultIndexShow);
  else
    SelectPistolGun(PistolGunSelected);
}

// Draws the figures for the pistol's current upgrade level, which is looked up first and passed
// along with the index.
void Korvane_WeaponMenuScript::SelectredGunStats(int i) {
  const std::vector<std::string> stats = K::getUpdatesPistol(i, K::GetPistolLevelUpdate(i));
  // The highest entry read below is 6, so a shorter list cannot be used. Entries 0 to 3 feed the
  // bars, 5 the level and 6 the name.
  if (stats.size() < 7) {
    // Nothing of the weapon shown before stays on screen.
    engine::log::error("weapon shop: no stats for pistol " + std::to_string(i));
    for (const auto* bar :
         {&PistolPower, &PistolRecoilTimeText, &PistolStabilityText, &PistolReloadTimeText})
      if (*bar) (*bar)->setFillAmount(0);
    setText(LevelNumberText, kNoValue);
    setText(GunNameText, kNoValue);
    // Prices come from PistolPrices and not from the catalogue, so a weapon without stats can
    // still show one.
    setText(WeaponPrice, priceText(PistolPrices, i));
    return;
  }
  fill(PistolPower, kPistolPower, stats[0], true);
  fill(PistolRecoilTimeText, kPistolRecoil, stats[1], false);
  fill(PistolStabilityText, kPistolStability, stats[2], false);
  fill(PistolReloadTimeText, kPistolReload, stats[3], false);
  setText(LevelNumberText, stats[5]);
  setText(GunNameText, stats[6]);
  setText(WeaponPrice, priceText(PistolPrices, i));
}

// Draws into the same bars and labels as the pistols, despite their names.
void Korvane_WeaponMenuScript::SelectredGunStatsAssault(int i) {
  const std::vector<std::string> stats = K::getUpdatesAssault(i, K::GetAssaultLevelUpdate(i));
  if (stats.size() < 7) {
    // Nothing of the weapon shown before stays on screen.
    engine::log::error("weapon shop: no stats for assault weapon " + std::to_string(i));
    for (const auto* bar :
         {&PistolPower, &PistolRecoilTimeText, &PistolStabilityText, &PistolReloadTimeText})
      if (*bar) (*bar)->setFillAmount(0);
    setText(LevelNumberText, kNoValue);
    setText(GunNameText, kNoValue);
    setText(WeaponPrice, priceText(AssaultPrices, i));
    return;
  }
  // The scales differ by kind, so bars cannot be compared across tabs: a recoil of 3 fills the bar
  // for a pistol (3 / 3) but only half of it for an assault weapon (1.5 / 3).
  fill(PistolPower, kAssaultPower, stats[0], true);
  fill(PistolRecoilTimeText, kAssaultRecoil, stats[1], false);
  fill(PistolStabilityText, kAssaultStability, stats[2], false);
  fill(PistolReloadTimeText, kAssaultReload, stats[3], false);
  setText(LevelNumberText, stats[5]);
  setText(GunNameText, stats[6]);
  setText(WeaponPrice, priceText(AssaultPrices, i));
}

// Buys the weapon on display. An opened assault tab decides by itself, while a pistol needs both
// flags to agree. With MenuSelected 1 and riffle_check false neither case holds, and nothing is
// charged.
void Korvane_WeaponMenuScript::BuyGun() {
  engine::log::error("weapon shop: buy pressed");
  const bool pistol = MenuSelected == 0 && !riffle_check;
  const bool assault = riffle_check;
  if (!pistol && !assault) return;
  if (pistol) {
    const int price = priceOf(PistolPrices, PistolGunSelected);
    // A missing price is refused in the same way as a short balance. With a price of 500, a
    // balance of 500 buys and leaves 0, while 499 only shows the notification.
    if (price < 0 || K::getCash() < price) {
      startSequence(shortCash());
      return;
    }
    // The unlock must be stored before SelectPistolGun runs, because that call reads it to replace
    // the buy button with the equip button and hide the price. Likewise showCash has to follow
    // setCash.
    K::setPistolUnlock(PistolGunSelected, 1);
    K::setCash(K::getCash() - price);
    showCash();
    SelectPistolGun(PistolGunSelected);
    return;
  }
  const int price = priceOf(AssaultPrices, assaultGunSelected);
  if (price < 0 || K::getCash() < price) {
    engine::log::error("weapon shop: not enough cash for assault weapon " +
                       std::to_string(assaultGunSelected));
    startSequence(shortCash());
    return;
  }
  engine::log::error("weapon shop: assault weapon " + std::to_string(assaultGunSelected) +
                     " bought");
  // Same order as for pistols: store the unlock and the new balance, then redraw from them.
  K::setAssaultUnlock(assaultGunSelected, 1);
  K::setCash(K::getCash() - price);
  showCash();
  SelectAssaultGun(assaultGunSelected);
}

// Runs as a sequence, so the wait does not block the menu. The object is held in its own reference
// and tested again after the wait, since it may be gone by then.
engine::Sequence Korvane_WeaponMenuScript::shortCash() {
  if (!NotificationText) co_return;
  engine::Ref<engine::SceneObject> note(NotificationText->sceneObject());
  note->setActive(true);
  co_await engine::seconds(kNotificationSeconds);
  if (note) note->setActive(false);
}

// Stores the choice before reselecting: the redraw compares the weapon with the equipped one and
// hides the equip button once they match.
void Korvane_WeaponMenuScript::SelectGun() {
  if (MenuSelected == 1) {
    K::setGunAssault(assaultGunSelected);
    SelectAssaultGun(assaultGunSelected);
  } else {
    K::setGunPistol(PistolGunSelected);
    SelectPistolGun(PistolGunSelected);
  }
}

// Clears the display only. Selection, ownership and equipment are kept, and the next
// SelectPistolGun or SelectAssaultGun sets the buttons again.
void Korvane_WeaponMenuScript::DeactivateAllGuns() {
  hideShowcases(AssaultRifles, 4);
  hideShowcases(PistolRifles, 4);
  show(buyBtn, false);
  show(selectBtn, false);
}

void Korvane_WeaponMenuScript::ResetSettings() {
  K::resetPlayerPreff();
}

// The label is filled by reading the balance back after the reward is added, not by adding to the
// number on screen.
void Korvane_WeaponMenuScript::SetCashOnVideoClomplete() {
  GameConstants::incrementCash(kVideoReward);
  if (HeaderCash) HeaderCash->text = std::to_string(GameConstants::getCash());
}

// Switches the parent of the price label, so the whole panel goes with the text. A label without a
// parent is left as it is.
void Korvane_WeaponMenuScript::showPricePanel(bool shown) {
  if (!WeaponPrice) return;
  if (engine::Transform* panel = WeaponPrice->transform()->parent())
    panel->sceneObject()->setActive(shown);
}

void Korvane_WeaponMenuScript::showCash() {
  if (HeaderCash) HeaderCash->text = std::to_string(K::getCash());
}
