// The menu scene as generated: every rectangle on screen from 4:3 to 21:9, the chapter
// panel's 40 level buttons per chapter, a shop that sells what the chapter scenes' player
// carries at prices that make the first purchase take a few levels, and the shop and skins
// panels working through their buttons, with the cash label following.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "app/automation/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/combat/PlayerGunCheckPlayerScript.h"
#include "game/menus/Korvane_ChapterSelectionScript.h"
#include "game/menus/Korvane_WeaponMenuScript.h"
#include "game/menus/Korvane_characterSkinChanger.h"
#include "game/menus/LevelButtonRow.h"
#include "game/state/Korvane_GameConstants.h"
#include "tests/support/ShippedScenes.h"
#include "tests/support/TempFolder.h"

namespace {

using K = Korvane_GameConstants;

// Drives the menu through object paths, on the session that the base fixture holds. The helpers
// use the live world, so objects are looked up again after each load.
class MenuSceneTest : public korvane_test::ShippedScenesTest {
 protected:
  engine::World& world() { return session_->world(); }
  // Loads a scene by name through its build index, which is negative for an unknown name. A failed
  // ASSERT in this helper, as in click, leaves only the helper and not the test that called it.
  void load(const std::string& scene) {
    const int index = world().buildIndexOf(scene);
    ASSERT_GE(index, 0) << scene;
    ASSERT_TRUE(world().loadSceneNow(index));
  }
  // Presses a button through its own click, which reports whether the press was accepted, then
  // runs one frame so that the effects of the press can be read by the next check.
  void click(const std::string& path) {
    engine::SceneObject* g = world().find(path);
    ASSERT_NE(g, nullptr) << path;
    ASSERT_TRUE(g->getComponent<engine::ui::Button>()->click()) << path << " cannot be pressed";
    world().step();
  }
  // A missing object gives a string with its path instead of a crash, so the comparison in the
  // test fails and shows which path was wrong. An object that exists must have a Text.
  std::string text(const std::string& path) {
    engine::SceneObject* g = world().find(path);
    return g ? g->getComponent<engine::ui::Text>()->text : "(missing " + path + ")";
  }
  // Looks up through the automation finder, which also takes an index such as Notification[1] to
  // pick among objects of the same name. A missing object counts as not shown.
  bool shown(const std::string& path) {
    engine::SceneObject* g = app::automation::findObject(world(), path);
    return g && g->activeInHierarchy();
  }
  template <class T>
  T* component() {
    return world().findObjectOfType<T>(true);
  }
};

TEST_F(MenuSceneTest, EveryRectangleStaysOnScreenFromFourByThreeToTwentyOneByNine) {
  load("KorvaneMainMenu");
  // The height stays at 1080 and the width gives the shape: 1440 is 4:3, 1920 is 16:9 and 2520 is
  // 21:9.
  for (const glm::vec2 screen :
       {glm::vec2(1440, 1080), glm::vec2(1920, 1080), glm::vec2(2520, 1080)}) {
    SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
    world().setScreenSize(screen);
    int checked = 0;
    for (engine::SceneObject* g : world().objectsInOrder(true)) {
      const auto* r = g->getComponent<engine::ui::UiRect>();
      if (!r) continue;
      ++checked;
      const auto rect = r->screenRect();
      // Half a pixel of slack on each side absorbs rounding: on the 1440 wide screen a right edge
      // may reach 1440.5.
      EXPECT_GE(rect.min.x, -0.5f) << g->path();
      EXPECT_GE(rect.min.y, -0.5f) << g->path();
      EXPECT_LE(rect.min.x + rect.size.x, screen.x + 0.5f) << g->path();
      EXPECT_LE(rect.min.y + rect.size.y, screen.y + 0.5f) << g->path();
    }
    // Objects without a rectangle are skipped, so without this floor the loop could pass having
    // checked next to nothing.
    EXPECT_GT(checked, 300);
  }
  // Every widget has a rectangle to be drawn in, every image a sprite name.
  for (engine::SceneObject* g : world().objectsInOrder(true)) {
    const bool widget =
        g->getComponent<engine::ui::Text>() || g->getComponent<engine::ui::Image>() ||
        g->getComponent<engine::ui::Button>() || g->getComponent<engine::ui::Toggle>() ||
        g->getComponent<engine::ui::Slider>();
    if (widget) {
      EXPECT_NE(g->getComponent<engine::ui::UiRect>(), nullptr) << g->path();
    }
    if (const auto* image = g->getComponent<engine::ui::Image>()) {
      EXPECT_FALSE(image->sprite.empty()) << g->path();
    }
  }
}

TEST_F(MenuSceneTest, TheChapterPanelHoldsFortyLevelButtonsPerChapter) {
  load("KorvaneMainMenu");
  auto* chooser = component<Korvane_ChapterSelectionScript>();
  ASSERT_NE(chooser, nullptr);
  for (const auto* list :
       {&chooser->level_contentsch1, &chooser->level_contentsch2, &chooser->level_contentsch3,
        &chooser->level_contentsch4, &chooser->level_contentsch5, &chooser->level_contentsch6})
    EXPECT_EQ(list->size(), 40u);
  // The rows are separate components from the chooser's lists, so their counts are checked on
  // their own: six rows of 40 must go with six lists of 40.
  const auto rows = world().findObjectsOfType<LevelButtonRow>(true);
  ASSERT_EQ(rows.size(), 6u);
  for (const LevelButtonRow* row : rows) EXPECT_EQ(row->PistolLevels.size(), 40u);
  EXPECT_EQ(chooser->chapter_contents.size(), 6u);
}

TEST_F(MenuSceneTest, TheShopSellsTheGunsTheChapterPlayerCarriesUnderTheCataloguesNames) {
  load("KorvaneMainMenu");
  auto* shop = component<Korvane_WeaponMenuScript>();
  ASSERT_NE(shop, nullptr);
  // The counts are asserted first because the loops below index the lists without a bounds check.
  ASSERT_EQ(shop->PistolRifles.size(), 3u);
  ASSERT_EQ(shop->AssaultRifles.size(), 7u);
  ASSERT_EQ(shop->PistolPrices.size(), 3u);
  ASSERT_EQ(shop->AssaultPrices.size(), 7u);
  std::vector<std::string> pistols, assault;
  for (int i = 0; i < 3; ++i) {
    // Entry 6 of a weapon's catalogue row is the name that the shop's object carries after its
    // prefix: pistol 1 gives C7, so its object must be Pistol_C7. A row that is too short throws
    // at at().
    pistols.push_back(K::getUpdatesPistol(i, 0).at(6));
    EXPECT_EQ(shop->PistolRifles[static_cast<std::size_t>(i)]->name, "Pistol_" + pistols.back());
  }
  for (int i = 0; i < 7; ++i) {
    assault.push_back(K::getUpdatesAssault(i, 0).at(6));
    EXPECT_EQ(shop->AssaultRifles[static_cast<std::size_t>(i)]->name, "Assault_" + assault.back());
  }
  for (const char* chapter : {"rainGame Scene", "desertGame Scene", "snowGame Scene",
                              "Forest Game Scene", "Scifi Game Scene", "TDM_Mode"}) {
    SCOPED_TRACE(chapter);
    // The names were copied into strings above, so nothing of the menu scene is needed once a
    // chapter replaces it.
    load(chapter);
    auto* guns = component<PlayerGunCheckPlayerScript>();
    ASSERT_NE(guns, nullptr);
    // A chapter's player may hold more guns than the shop sells, but the first ones must be the
    // same guns in the same order, as both sides use the same index.
    ASSERT_GE(guns->PistolGun.size(), pistols.size());
    ASSERT_GE(guns->AssaultGuns.size(), assault.size());
    for (std::size_t i = 0; i < pistols.size(); ++i)
      EXPECT_EQ(guns->PistolGun[i]->name, "Pistol_" + pistols[i]);
    for (std::size_t i = 0; i < assault.size(); ++i)
      EXPECT_EQ(guns->AssaultGuns[i]->name, "Assault_" + assault[i]);
  }
}

TEST_F(MenuSceneTest, TheSelectedWeaponsAreTheOnesInHand) {
  engine::Prefs::setInt("FirstTime", 1);
  // The choice is stored before the scene loads. The indexes count from 0, so these are the second
  // pistol and the third assault weapon.
  K::setGunPistol(1);
  K::setGunAssault(2);
  engine::Prefs::setInt("w", 1);
  load("desertGame Scene");
  world().runFor(7);
  engine::SceneObject* holder = world().find("/Player/FPSCamera/WeaponHolder");
  ASSERT_NE(holder, nullptr);
  std::vector<std::string> carried;
  // Children with an empty name are left out. The rest are compared in order, so the pistol must
  // come first, then the assault weapon, then the grenade thrower.
  for (engine::Transform* t : holder->transform().children())
    if (!t->sceneObject()->name.empty()) carried.push_back(t->sceneObject()->name);
  EXPECT_EQ(carried, (std::vector<std::string>{"Pistol_C7", "Assault_RK-TP-89", "GrenadeThrower"}));
}

TEST_F(MenuSceneTest, PricesMakeTheFirstPurchaseTakeAFewLevels) {
  load("KorvaneMainMenu");
  auto* shop = component<Korvane_WeaponMenuScript>();
  auto* skins = component<Korvane_characterSkinChanger>();
  ASSERT_TRUE(shop && skins);
  constexpr int kStartCash = 300;
  constexpr int kLowestLevelReward = 150;  // desert row 1 without bonuses
  // Starts above the real prices, so that the first paid weapon replaces it.
  int cheapest = 1 << 30;
  for (const auto* prices : {&shop->PistolPrices, &shop->AssaultPrices}) {
    EXPECT_EQ(prices->at(0), 0) << "the starter weapon is free";
    // Starts at 1, since index 0 is the free starter. As each price must exceed the one before,
    // the cheapest paid weapon of a list is its second entry.
    for (std::size_t i = 1; i < prices->size(); ++i) {
      EXPECT_GT(prices->at(i), kStartCash) << "a new player buys nothing at once";
      EXPECT_GT(prices->at(i), prices->at(i - 1)) << "better weapons cost more";
      cheapest = std::min(cheapest, prices->at(i));
    }
  }
  // The limit is 300 + 5 * 150 = 1050. A pistol at 900 fits: the missing 600 takes four levels at
  // the lowest reward.
  EXPECT_LE(cheapest, kStartCash + 5 * kLowestLevelReward) << "a few levels buy the first";
  EXPECT_EQ(skins->Prices.at(0), 0);
  // A price of exactly 300 is allowed here but not for weapons, because the skins panel refuses
  // cash that only equals the price while the weapon shop accepts it.
  for (std::size_t i = 1; i < skins->Prices.size(); ++i)
    EXPECT_GE(skins->Prices[i], kStartCash) << "300 is not more than the price";
  // Prices, skins and images are matched by index, so the three lists must be equally long.
  EXPECT_EQ(skins->Prices.size(), skins->CharacterSkinSetupObj.size());
  EXPECT_EQ(skins->Prices.size(), skins->SkinImages.size());
}

TEST_F(MenuSceneTest, BuyingThroughTheButtonsAndTheCashLabelFollowsWithinASecond) {
  engine::Prefs::setInt("FirstTime", 1);
  K::setPistolUnlock(0, 1);
  // Exactly the price of the second pistol, so the purchase also shows that equal cash is enough
  // and leaves 0.
  K::setCash(900);
  load("KorvaneMainMenu");
  world().step();
  EXPECT_EQ(text("/Canvas/TopBar/CashPanel/CashText"), "900");
  click("/Canvas/MainPanel/ShopButton");
  EXPECT_TRUE(shown("/Canvas/WeaponPanel/Showcases/Pistol_MP-5"));
  click("/Canvas/WeaponPanel/NextButton");
  EXPECT_EQ(text("/Canvas/WeaponPanel/WeaponName"), "C7");
  EXPECT_EQ(text("/Canvas/WeaponPanel/PricePanel/WeaponPrice"), "900");
  click("/Canvas/WeaponPanel/BuyButton");
  EXPECT_EQ(K::getCash(), 0);
  EXPECT_EQ(K::getPistolUnlock(1), 1);
  // The shop's own label is right within the frame that click runs. The top bar is given a second
  // of game time before it is read below.
  EXPECT_EQ(text("/Canvas/WeaponPanel/ShopCash/CashText"), "0");
  EXPECT_TRUE(shown("/Canvas/WeaponPanel/EquipButton"));
  click("/Canvas/WeaponPanel/EquipButton");
  EXPECT_EQ(K::getGunPistol(), 1);
  world().runFor(1.0);
  EXPECT_EQ(text("/Canvas/TopBar/CashPanel/CashText"), "0") << "the top bar follows";

  // The assault weapon costs more than what is left: the notification, nothing stored.
  click("/Canvas/WeaponPanel/AssaultTab");
  // Moves on from the free starter to assault weapon 1, which cannot be paid for with the 0 left.
  click("/Canvas/WeaponPanel/NextButton");
  click("/Canvas/WeaponPanel/BuyButton");
  EXPECT_TRUE(shown("/Canvas/WeaponPanel/Notification"));
  EXPECT_NE(K::getAssaultUnlock(1), 1);
  EXPECT_EQ(K::getCash(), 0);
}

// The main panel leads to the other scenes of the game by name.
TEST_F(MenuSceneTest, TheMainPanelLeadsToTheIntroAndTheHuntingMenu) {
  const struct {
    const char* button;
    const char* scene;
  } cases[] = {{"/Canvas/MainPanel/IntroButton", "KorvaneIntro"},
               {"/Canvas/MainPanel/HuntingButton", "HuntingMainMenu"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case starts from a fresh menu, because the click of the case before has left it for
    // another scene.
    load("KorvaneMainMenu");
    world().step();
    click(c.button);
    world().step();
    EXPECT_EQ(world().sceneName(), c.scene);
  }
}

TEST_F(MenuSceneTest, TheSkinsPanelWantsMoreCashThanThePrice) {
  engine::Prefs::setInt("FirstTime", 1);
  load("KorvaneMainMenu");
  auto* skins = component<Korvane_characterSkinChanger>();
  const int price = skins->Prices.at(1);
  // Equal cash is the edge case: the panel must refuse it. With one more, the purchase goes
  // through and leaves 1.
  K::setCash(price);
  world().step();
  click("/Canvas/MainPanel/SkinsButton");
  click("/Canvas/SkinPanel/Skin1");
  click("/Canvas/SkinPanel/BuyButton");
  EXPECT_EQ(K::getCharacterSkinSystem(1), 0);
  // The index picks the second object of that name, as the first is the template. The lookup below
  // must then find nothing, which shows that the copy is gone and not merely hidden.
  EXPECT_TRUE(shown("/Canvas/SkinPanel/Notification[1]")) << "a copy of the hidden template";
  world().runFor(2);
  EXPECT_EQ(app::automation::findObject(world(), "/Canvas/SkinPanel/Notification[1]"), nullptr)
      << "it goes by itself";
  K::setCash(price + 1);
  // No new selection is made: Skin1 is still the chosen one after the refusal.
  click("/Canvas/SkinPanel/BuyButton");
  EXPECT_EQ(K::getCharacterSkinSystem(1), 1);
  EXPECT_EQ(K::getCash(), 1);
  click("/Canvas/SkinPanel/WearButton");
  EXPECT_EQ(K::getSelectedSkin(), 1);
}

}  // namespace

namespace {

// The settings panel's Controls page writes each option under its key as it is moved, and
// shows the stored values when it opens again.
TEST_F(MenuSceneTest, TheControlsPageStoresEachOptionAndShowsItAgain) {
  engine::Prefs::setInt("FirstTime", 1);
  load("KorvaneMainMenu");
  world().step();
  // Opens the panel directly, so the test depends on the Controls button but not on the way into
  // the settings.
  world().find("/Canvas/SettingsPanel")->setActive(true);
  click("/Canvas/SettingsPanel/ControlsButton");
  ASSERT_TRUE(shown("/Canvas/ControlsPanel"));
  EXPECT_FALSE(shown("/Canvas/SettingsPanel"));
  // Finds the toggle anew on each call, so the lambda still works after the scene is loaded again
  // below. The slider pointer belongs to the first load, which is why the last check looks it up
  // afresh.
  auto toggle = [&](const char* name) {
    return world()
        .find(std::string("/Canvas/ControlsPanel/") + name)
        ->getComponent<engine::ui::Toggle>();
  };
  auto* assist =
      world().find("/Canvas/ControlsPanel/AimAssistSlider")->getComponent<engine::ui::Slider>();
  // The page must show the default without storing it, so the key stays absent until the slider is
  // moved.
  EXPECT_FLOAT_EQ(assist->value(), 0.5f) << "aim assist 0.5 while never written";
  EXPECT_FALSE(engine::Prefs::hasKey("aimAssist")) << "opening the page writes nothing";

  assist->setValue(0.2f);
  toggle("AutoFireToggle")->setIsOn(true);
  toggle("LeftHandedToggle")->setIsOn(true);
  toggle("FloatingStickToggle")->setIsOn(true);
  // Switched on and off again, so the stored 0 must come from the last move.
  toggle("FloatingStickToggle")->setIsOn(false);
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("aimAssist"), 0.2f);
  EXPECT_EQ(engine::Prefs::getInt("autoFire"), 1);
  EXPECT_EQ(engine::Prefs::getInt("leftHanded"), 1);
  EXPECT_EQ(engine::Prefs::getInt("floatingStick"), 0);
  // Not touched on this page, so moving the other options must leave it at 0.
  EXPECT_EQ(engine::Prefs::getInt("aimAssistAxes"), 0);

  click("/Canvas/ControlsPanel/ControlsBackButton");
  EXPECT_TRUE(shown("/Canvas/SettingsPanel"));
  // A new load builds the page again, so the values checked below have to come from the stored
  // options and not from widgets left as they were set.
  load("KorvaneMainMenu");
  world().step();
  world().find("/Canvas/ControlsPanel")->setActive(true);
  EXPECT_TRUE(toggle("AutoFireToggle")->isOn());
  EXPECT_TRUE(toggle("LeftHandedToggle")->isOn());
  EXPECT_FALSE(toggle("FloatingStickToggle")->isOn());
  EXPECT_FLOAT_EQ(world()
                      .find("/Canvas/ControlsPanel/AimAssistSlider")
                      ->getComponent<engine::ui::Slider>()
                      ->value(),
                  0.2f);
}

}  // namespace
