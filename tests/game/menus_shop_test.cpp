// The weapon shop and the skins panel: buying at an equal balance (weapons) against a
// strictly greater one (skins), the short-cash answers that store nothing, browsing,
// equipping and wearing, and the stat bars.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/CharacterModel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Korvane_WeaponMenuScript.h"
#include "game/menus/Korvane_characterSkinChanger.h"
#include "game/menus/Korvane_characterSkinSelectedScript.h"
#include "game/state/Korvane_GameConstants.h"
#include "menus_test_support.h"

namespace {

using engine::Prefs;
using engine::SceneObject;
using K = Korvane_GameConstants;

// Everything the store holds, to show that a refused purchase changes nothing.
std::map<std::string, int> storedInts() {
  // Returned by value, so the map is a snapshot that later store changes do not alter. It covers
  // integer entries only; a float written by a refused purchase would not show up here.
  return engine::Prefs::store().ints();
}

struct Shop : menus_test::MenuWorld {
  Shop() {
    // Runs before the panel is enabled, so the shop opens on a store that already owns and equips
    // weapon 0 of both kinds.
    K::firstRunSetup();
    panel = hidden("WeaponPanel");
    shop = panel->addComponent<Korvane_WeaponMenuScript>();
    for (int i = 0; i < 3; ++i) shop->PistolRifles.emplace_back(hidden("Pistol", panel));
    for (int i = 0; i < 7; ++i) shop->AssaultRifles.emplace_back(hidden("Assault", panel));
    // Prices share their index with the showcase lists, so the lengths must stay 3 and 7. Index 0
    // is the free starter; weapon 1 costs 1150 as a pistol and 1200 as an assault weapon, the
    // figures the purchase cases are built on.
    shop->PistolPrices = {0, 1150, 1800};
    shop->AssaultPrices = {0, 1200, 2000, 2800, 3600, 4500, 5500};
    shop->selectBtn = shown("Equip", panel);
    shop->buyBtn = shown("Buy", panel);
    pricePanel = shown("PricePanel", panel);
    shop->WeaponPrice = child<engine::ui::Text>("Price", pricePanel);
    shop->NotificationText = child<engine::ui::Text>("Notification", panel, false);
    shop->HeaderCash = child<engine::ui::Text>("Cash", panel);
    shop->PistolPower = child<engine::ui::Image>("Power", panel);
    shop->PistolRecoilTimeText = child<engine::ui::Image>("Recoil", panel);
    shop->PistolStabilityText = child<engine::ui::Image>("Stability", panel);
    shop->PistolReloadTimeText = child<engine::ui::Image>("Reload", panel);
    shop->LevelNumberText = child<engine::ui::Text>("Level", panel);
    shop->GunNameText = child<engine::ui::Text>("Name", panel);
    // Activated last, when the references above are set, because enabling already puts a pistol on
    // display.
    panel->setActive(true);
  }
  bool shownNow(const engine::Ref<SceneObject>& g) const { return g->activeSelf(); }
  bool notificationShown() const { return shop->NotificationText->sceneObject()->activeSelf(); }
  // Returns the index of the visible showcase, or -1 when there is none. A second visible entry
  // fails the test from inside the helper, and the last one found is returned.
  int showcaseOnDisplay(const std::vector<engine::Ref<SceneObject>>& list) const {
    int shownIndex = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) {
        EXPECT_EQ(shownIndex, -1) << "one showcase at a time";
        shownIndex = static_cast<int>(i);
      }
    return shownIndex;
  }

  SceneObject* panel = nullptr;
  SceneObject* pricePanel = nullptr;
  Korvane_WeaponMenuScript* shop = nullptr;
};

// Decision: a purchase never takes the balance below zero; a button that cannot buy opens
// the alert and changes nothing in the store. Weapons: a balance equal to the price buys.
TEST(WeaponShop, AnEqualBalanceBuysAWeaponAndOneLessShowsTheNotification) {
  struct Case {
    bool assault;
    int cash;
    bool bought;
  };
  // The boundary is exact: 1150 buys a pistol and leaves 0, while 1149 is refused. The -10 case
  // shows that a balance already below zero is refused and left as it is.
  const Case cases[] = {{false, 1150, true}, {false, 1149, false}, {false, 5000, true},
                        {true, 1200, true},  {true, 1199, false},  {true, -10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.assault ? "assault " : "pistol ") + std::to_string(c.cash));
    Shop s;
    // The tab comes first because ShowNextPistol acts on whichever tab is open, despite its name;
    // on the assault tab it moves to assault weapon 1.
    if (c.assault) s.shop->SelectAssaultGunMenu();
    s.shop->ShowNextPistol();  // weapon 1 on display
    K::setCash(c.cash);
    // Taken after browsing and after setCash, so the comparison covers BuyGun alone.
    const auto before = storedInts();
    s.shop->BuyGun();
    const int price = c.assault ? 1200 : 1150;
    if (c.bought) {
      EXPECT_EQ(K::getCash(), c.cash - price);
      EXPECT_EQ(c.assault ? K::getAssaultUnlock(1) : K::getPistolUnlock(1), 1);
      EXPECT_FALSE(s.shownNow(s.shop->buyBtn));
      EXPECT_TRUE(s.shownNow(s.shop->selectBtn)) << "bought, not equipped";
      EXPECT_FALSE(s.pricePanel->activeSelf());
      EXPECT_EQ(s.shop->HeaderCash->text, std::to_string(c.cash - price));
      EXPECT_EQ(c.assault ? K::getGunAssault() : K::getGunPistol(), 0);
      EXPECT_FALSE(s.notificationShown());
    } else {
      EXPECT_EQ(storedInts(), before);
      EXPECT_TRUE(s.notificationShown());
      // Checks both sides of the one-second limit: still visible at 0.95 s, gone once the further
      // 0.05 s brings it to 1 s.
      s.runFor(0.95);
      EXPECT_TRUE(s.notificationShown());
      s.runFor(0.05);
      EXPECT_FALSE(s.notificationShown()) << "shown for one second";
    }
  }
}

TEST(WeaponShop, EquippingStoresTheWeaponAndHidesTheEquipButton) {
  Shop s;
  K::setCash(10000);
  s.shop->SelectAssaultGunMenu();
  s.shop->ShowNextPistol();
  s.shop->ShowNextPistol();
  s.shop->BuyGun();
  ASSERT_TRUE(s.shownNow(s.shop->selectBtn));
  s.shop->SelectGun();
  EXPECT_EQ(K::getGunAssault(), 2);
  EXPECT_FALSE(s.shownNow(s.shop->selectBtn));
  EXPECT_FALSE(s.shownNow(s.shop->buyBtn));
  // The starter pistol is owned and equipped: neither button.
  s.shop->SelectPistolGunMenu();
  EXPECT_FALSE(s.shownNow(s.shop->selectBtn));
  EXPECT_FALSE(s.shownNow(s.shop->buyBtn));
}

TEST(WeaponShop, BrowsingCyclesThroughThreePistolsAndSevenAssaultWeapons) {
  Shop s;
  EXPECT_EQ(s.showcaseOnDisplay(s.shop->PistolRifles), 0);
  // Stepping back from 0 wraps to 2, the last of three, and stepping forward from there returns to
  // 0. The selected index and the visible showcase are checked apart because they are separate
  // state.
  s.shop->ShowPreviousPistol();
  EXPECT_EQ(s.shop->PistolGunSelected, 2);
  EXPECT_EQ(s.showcaseOnDisplay(s.shop->PistolRifles), 2);
  s.shop->ShowNextPistol();
  EXPECT_EQ(s.shop->pistolIndexShow, 0);
  EXPECT_EQ(s.showcaseOnDisplay(s.shop->PistolRifles), 0);

  s.shop->SelectAssaultGunMenu();
  EXPECT_EQ(s.showcaseOnDisplay(s.shop->PistolRifles), -1);
  s.shop->ShowPreviousPistol();
  EXPECT_EQ(s.shop->assaultGunSelected, 6);
  for (int i = 0; i < 6; ++i) s.shop->ShowPreviousPistol();
  EXPECT_EQ(s.shop->AssaultIndexShow, 0);
  s.shop->ShowPreviousPistol();
  s.shop->ShowNextPistol();  // from 6 back to 0
  EXPECT_EQ(s.shop->AssaultIndexShow, 0);
  EXPECT_EQ(s.showcaseOnDisplay(s.shop->AssaultRifles), 0);
  EXPECT_EQ(s.shop->GunNameText->text, "QBK-03");
}

TEST(WeaponShop, ReopeningAfterTheAssaultTabShowsAndBuysPistols) {
  Shop s;
  s.shop->SelectAssaultGunMenu();
  s.shop->ShowNextPistol();
  // Hiding the panel clears the showcases, and showing it returns to the pistol tab. If the tab
  // state kept its assault value, the purchase below would go to the wrong list.
  s.panel->setActive(false);
  EXPECT_EQ(s.showcaseOnDisplay(s.shop->AssaultRifles), -1) << "leaving hides the showcases";
  s.panel->setActive(true);
  EXPECT_EQ(s.shop->MenuSelected, 0);
  EXPECT_FALSE(s.shop->riffle_check);
  EXPECT_EQ(s.showcaseOnDisplay(s.shop->PistolRifles), 0);
  s.shop->ShowNextPistol();
  // 2000 would pay for either kind's weapon 1, so the final balance tells them apart: 2000 - 1150
  // = 850 for the pistol, where the assault weapon would leave 800.
  K::setCash(2000);
  s.shop->BuyGun();
  EXPECT_EQ(K::getPistolUnlock(1), 1);
  EXPECT_NE(K::getAssaultUnlock(1), 1);
  EXPECT_EQ(K::getCash(), 850);
}

TEST(WeaponShop, StatBarsAreScaledByTheBestValueOfTheCatalogue) {
  struct Case {
    bool assault;
    int weapon;
    int upgrade;
    float power, recoil, stability, reload;
    const char* level;
    const char* name;
  };
  // A bar is the weapon's value over the best value, so pistol 2 at upgrade 3 fills all four. The
  // divisor can depend on the upgrade: for assault weapons stability is measured against 86 at
  // upgrade 0 but 89 at upgrade 1, and reload against 1 and then 1.3. The label is the upgrade
  // plus one, so 3 reads as Level 4.
  const Case cases[] = {
      {false, 0, 0, 20.0f / 70, 3.0f / 5, 32.0f / 50, 1.5f / 3, "Level 1", "MP-5"},
      {false, 2, 3, 1, 1, 1, 1, "Level 4", "MPK-1"},
      {true, 6, 0, 30.0f / 55, 1.5f / 2.5f, 63.0f / 86, 0.5f / 1, "Level 1", "VEPRA"},
      {true, 0, 1, 20.0f / 55, 1.5f / 2.5f, 63.0f / 89, 0.5f / 1.3f, "Level 2", "QBK-03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shop s;
    if (c.assault) {
      // The upgrade is stored before the stats call, which takes the weapon index alone and so has
      // to find the level in the store.
      K::SetAssaultLevelUpdate(c.weapon, c.upgrade);
      s.shop->SelectredGunStatsAssault(c.weapon);
    } else {
      K::SetPistolLevelUpdate(c.weapon, c.upgrade);
      s.shop->SelectredGunStats(c.weapon);
    }
    EXPECT_NEAR(s.shop->PistolPower->fillAmount(), c.power, 1e-5);
    EXPECT_NEAR(s.shop->PistolRecoilTimeText->fillAmount(), c.recoil, 1e-5);
    EXPECT_NEAR(s.shop->PistolStabilityText->fillAmount(), c.stability, 1e-5);
    EXPECT_NEAR(s.shop->PistolReloadTimeText->fillAmount(), c.reload, 1e-5);
    EXPECT_EQ(s.shop->LevelNumberText->text, c.level);
    EXPECT_EQ(s.shop->GunNameText->text, c.name);
  }
}

TEST(WeaponShop, ResetGivesFiveThousandAndTakesBackBoughtWeapons) {
  Shop s;
  K::setCash(10000);
  s.shop->ShowNextPistol();
  s.shop->BuyGun();
  // Brings the balance to 100 so the result shows that the reset sets 5000 and does not add it,
  // which would give 5100.
  K::setCash(100);
  s.shop->ResetSettings();
  EXPECT_EQ(K::getCash(), 5000);
  EXPECT_EQ(K::getPistolUnlock(0), 1);
  EXPECT_EQ(K::getPistolUnlock(1), 0);
}

// ---------------------------------------------------------------------------------------

engine::Material material(const char* name, engine::Color colour) {
  engine::Material m;
  m.name = name;
  m.color = colour;
  return m;
}

// Gives each skin one material with its own name and colour, so a test can tell which skin a model
// wears. Both the skin panel and the separate model dresser are filled from it and therefore agree
// on the indices.
std::vector<CharacterSkins> threeSkins() {
  std::vector<CharacterSkins> skins(3);
  skins[0].CharacterMaterials = {material("recruit", engine::Color::green())};
  skins[1].CharacterMaterials = {material("desert", engine::Color::yellow())};
  skins[2].CharacterMaterials = {material("night", engine::Color::black())};
  return skins;
}

struct Skins : menus_test::MenuWorld {
  Skins() {
    panel = hidden("SkinPanel");
    changer = panel->addComponent<Korvane_characterSkinChanger>();
    changer->CharacterSkinSetupObj = threeSkins();
    changer->Prices = {0, 500, 900};
    changer->SkinImages = {"skin0", "skin1", "skin2"};
    SceneObject* model = shown("Model", panel);
    mesh = model->addComponent<engine::CharacterModel>();
    part = child<engine::Visual>("Body", model);
    // Registered as a part of the model so that the skin's colour reaches it; the tests read
    // part->color to see which skin is shown.
    mesh->parts.emplace_back(part);
    changer->CharacterMeshRenderer = mesh;
    changer->PlayerSkin = child<engine::ui::Image>("Portrait", panel);
    changer->BuyButton = shown("Buy", panel);
    changer->SelectButton = shown("Wear", panel);
    changer->LockImage = shown("Lock", panel);
    changer->priceText = child<engine::ui::Text>("Price", panel);
    changer->PurchasedButton = hidden("Owned", panel);
    changer->NotificationText = child<engine::ui::Text>("Notification", panel, false);
    panel->setActive(true);
  }
  bool on(const engine::Ref<SceneObject>& g) const { return g->activeSelf(); }
  // A refused purchase makes a copy that keeps the template's name and parent, so copies are
  // counted by name and the template itself is left out by pointer.
  int messages() const {
    int n = 0;
    for (engine::Transform* c : panel->transform().children())
      if (c->sceneObject()->name == "Notification" &&
          c->sceneObject() != changer->NotificationText->sceneObject())
        ++n;
    return n;
  }
  SceneObject* panel = nullptr;
  Korvane_characterSkinChanger* changer = nullptr;
  engine::CharacterModel* mesh = nullptr;
  engine::Visual* part = nullptr;
};

// A weapon or skin index outside the lists (a damaged store, a stale scene binding) shows
// "—" where its figures would be and offers no purchase.
TEST(Skins, AWeaponOrSkinOutsideTheListsShowsNoFiguresAndNoBuyButton) {
  {
    Shop s;
    s.shop->SelectAssaultGun(2);  // figures of a real weapon on screen first
    // Twelve is past the seven assault weapons. The real weapon shown just before makes sure that
    // the dashes and the empty bar replace old figures and were not simply there from the start.
    s.shop->SelectAssaultGun(12);
    EXPECT_FALSE(s.shownNow(s.shop->buyBtn));
    EXPECT_EQ(s.shop->WeaponPrice->text, "—");
    EXPECT_EQ(s.shop->GunNameText->text, "—");
    EXPECT_EQ(s.shop->LevelNumberText->text, "—");
    EXPECT_EQ(s.shop->PistolPower->fillAmount(), 0.0f);
    s.shop->SelectPistolGun(-1);
    EXPECT_FALSE(s.shownNow(s.shop->buyBtn));
    EXPECT_EQ(s.shop->WeaponPrice->text, "—");
  }
  {
    Skins s;
    s.changer->CheckSkinAvailability(1);
    // Skin 1 put its price of 500 on screen, and index 9, past the three skins, must replace it.
    s.changer->CheckSkinAvailability(9);
    EXPECT_FALSE(s.on(s.changer->BuyButton));
    EXPECT_EQ(s.changer->priceText->text, "—");
  }
}

TEST(Skins, FirstOpeningOwnsTheFreeSkinAndShowsItOwned) {
  Skins s;
  // Nothing in this fixture unlocks a skin, so the owned flag for skin 0 must come from the first
  // opening itself.
  EXPECT_EQ(K::getCharacterSkinSystem(0), 1);
  EXPECT_TRUE(s.on(s.changer->PurchasedButton));
  EXPECT_FALSE(s.on(s.changer->BuyButton));
  EXPECT_FALSE(s.on(s.changer->LockImage));
  EXPECT_EQ(s.part->color, engine::Color::green());
  // The chosen skin on display: owned marker, no wear button.
  s.changer->CheckSkinAvailability(0);
  EXPECT_TRUE(s.on(s.changer->PurchasedButton));
  EXPECT_FALSE(s.on(s.changer->SelectButton));
  EXPECT_EQ(s.changer->priceText->text, "");
}

// Skins: only a balance greater than the price buys (weapons take an equal one).
TEST(Skins, OnlyMoreCashThanThePriceBuysASkinAndNothingIsStoredOtherwise) {
  // The price is 500: 499 and 500 are refused, and 501 is the smallest balance that buys, leaving
  // 1.
  for (int cash : {499, 500, 501, 2000}) {
    SCOPED_TRACE(cash);
    Skins s;
    s.changer->CheckSkinAvailability(1);
    EXPECT_TRUE(s.on(s.changer->BuyButton));
    EXPECT_TRUE(s.on(s.changer->LockImage));
    EXPECT_EQ(s.changer->priceText->text, "500");
    EXPECT_EQ(s.part->color, engine::Color::yellow()) << "a locked skin is previewed";
    EXPECT_EQ(s.changer->PlayerSkin->sprite, "skin1");
    K::setCash(cash);
    const auto before = storedInts();
    s.changer->BuyButtonClick();
    if (cash > 500) {
      EXPECT_EQ(K::getCash(), cash - 500);
      EXPECT_EQ(K::getCharacterSkinSystem(1), 1);
      EXPECT_FALSE(s.on(s.changer->BuyButton));
      EXPECT_TRUE(s.on(s.changer->SelectButton));
      EXPECT_EQ(K::getSelectedSkin(), 0) << "buying does not wear";
      EXPECT_EQ(s.messages(), 0);
    } else {
      EXPECT_EQ(storedInts(), before);
      // Asserted before the last child is fetched, since without a new message that child would be
      // some other object. The copy is expected there because it is added after the panel's
      // existing children.
      ASSERT_EQ(s.messages(), 1);
      SceneObject* message =
          s.panel->transform().child(s.panel->transform().childCount() - 1)->sceneObject();
      EXPECT_TRUE(message->activeSelf());
      EXPECT_EQ(message->getComponent<engine::ui::Text>()->text, "Not Enough Coins");
      EXPECT_EQ(message->transform().localPosition(), glm::vec3(0, 200, 0));
      EXPECT_EQ(message->transform().localScale(), glm::vec3(0, 0, 0));
      // glm::quat takes the scalar part first, so (1, 0, 0, 0) is the identity rotation; four
      // zeros would not be a valid one.
      EXPECT_EQ(message->transform().localRotation(), glm::quat(1, 0, 0, 0)) << "a usable rotation";
      EXPECT_FALSE(s.changer->NotificationText->sceneObject()->activeSelf()) << "template kept";
    }
  }
}

TEST(Skins, WearingStoresTheSkinAndDressesEveryModelEnabledLater) {
  Skins s;
  K::setCash(5000);
  s.changer->CheckSkinAvailability(2);
  s.changer->BuyButtonClick();
  s.changer->SelectButtonCharacterSkin();
  EXPECT_EQ(K::getSelectedSkin(), 2);
  EXPECT_FALSE(s.on(s.changer->SelectButton));
  EXPECT_FALSE(s.on(s.changer->BuyButton));

  // This model stands outside the panel and is built after the choice was stored. Its dresser is
  // given no reference to the skin changer, so what connects the two is the stored skin index,
  // applied when the model is enabled.
  SceneObject* model = s.hidden("MenuCharacter");
  auto* mesh = model->addComponent<engine::CharacterModel>();
  auto* body = s.child<engine::Visual>("Body", model);
  mesh->parts.emplace_back(body);
  auto* dresser = model->addComponent<Korvane_characterSkinSelectedScript>();
  dresser->CharacterSkinSetupObj = threeSkins();
  dresser->CharacterMeshRenderer = mesh;
  model->setActive(true);
  EXPECT_EQ(body->color, engine::Color::black());
  ASSERT_EQ(mesh->materials.size(), 1u);
  EXPECT_EQ(mesh->materials[0].name, "night");
}

TEST(Skins, ReopeningShowsTheChosenSkin) {
  Skins s;
  // Writes the store directly while the panel is open, without telling the changer; closing and
  // reopening is what brings skin 2 up.
  K::setCharacterSkinSystem(2, 1);
  K::SetSelectedSkin(2);
  s.panel->setActive(false);
  s.panel->setActive(true);
  EXPECT_EQ(s.changer->selected, 2);
  EXPECT_TRUE(s.on(s.changer->PurchasedButton));
  EXPECT_FALSE(s.on(s.changer->SelectButton));
}

}  // namespace
