// Hunting menus and shop: the panels and the back action, the level panel, the weapons panel
// (browse, buy, equip) and the upgrade panel.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hunting/LevelSelectController.h"
#include "game/hunting/MainMenu.h"
#include "game/hunting/UpgradeMenuController.h"
#include "game/hunting/WeaponsMenuController.h"
#include "game/mission/AlertDialogController.h"
#include "game/state/GameConstants.h"
#include "tests/game/hunting_test_support.h"

namespace {

using engine::SceneObject;

// A main menu with its panels, for the menu tests and as the base of the level panel and shop
// scenes. Preferences and game constants outlive a scene, so they are reset before anything is
// built.
struct MenuScene {
  MenuScene() {
    hunting_test::resetHuntingState();
    // Marks the first run as done, so the starting values are not written over those a test sets.
    engine::Prefs::setInt("FirstTime", 1);
    SceneObject* root = hidden("Menu");
    menu = root->addComponent<MainMenu>();
    // The loop takes the addresses of the fields, so each gets a hidden object of its own.
    for (auto* panel : {&menu->MainPanel, &menu->ModeMenu, &menu->WeaponsMenu, &menu->UpgradesMenu,
                        &menu->StoreMenu, &menu->LevelsMenu, &menu->Store})
      *panel = hidden("Panel");
    menu->MainPanel->setActive(true);
    // Store is shown along with the main panel and hidden while another is open. StoreMenu is the
    // separate panel that the store button opens.
    menu->Store->setActive(true);
    menu->HeaderCash = hunting_test::textOn(world, "Cash");
    root->setActive(true);
  }
  SceneObject* hidden(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* g = world.createObject(name, parent ? &parent->transform() : nullptr);
    g->setActive(false);
    return g;
  }
  // Reads the object's own flag, whatever its parents are set to.
  bool shown(const engine::Ref<SceneObject>& g) const { return g->activeSelf(); }
  engine::World world;
  MainMenu* menu = nullptr;
};

// Each button is paired with the panel it opens through member pointers, so one loop checks the
// way in and the way back. The second part walks the deeper path from the main panel to modes and
// levels.
TEST(HuntingMenus, BackFollowsTheOpenPanelAndAgainRepeatsTheLastReturn) {
  struct Case {
    void (MainMenu::*open)();
    engine::Ref<SceneObject> MainMenu::*panel;
  };
  for (const Case c : {Case{&MainMenu::PlayButton, &MainMenu::ModeMenu},
                       Case{&MainMenu::WeaponsButton, &MainMenu::WeaponsMenu},
                       Case{&MainMenu::UpgradesButton, &MainMenu::UpgradesMenu},
                       Case{&MainMenu::StoreButton, &MainMenu::StoreMenu}}) {
    MenuScene m;
    (m.menu->*c.open)();
    EXPECT_TRUE(m.shown(m.menu->*c.panel));
    EXPECT_FALSE(m.shown(m.menu->MainPanel));
    EXPECT_FALSE(m.shown(m.menu->Store));
    m.menu->Back();
    EXPECT_FALSE(m.shown(m.menu->*c.panel));
    EXPECT_TRUE(m.shown(m.menu->MainPanel));
    EXPECT_TRUE(m.shown(m.menu->Store));
    // A second Back on the main panel must leave it open.
    m.menu->Back();
    EXPECT_TRUE(m.shown(m.menu->MainPanel));
  }
  MenuScene m;
  m.menu->PlayButton();
  // From the levels Back returns to the modes, and from there to the main panel, one panel for
  // each call.
  m.menu->SniperLevels();
  EXPECT_EQ(GameConstants::menuSelected, "Level");
  EXPECT_TRUE(m.shown(m.menu->LevelsMenu));
  m.menu->Back();
  EXPECT_EQ(GameConstants::menuSelected, "Mode");
  EXPECT_TRUE(m.shown(m.menu->ModeMenu));
  m.menu->Back();
  EXPECT_TRUE(m.shown(m.menu->MainPanel));
  GameConstants::menuSelected = "Nothing";
  m.menu->PlayButton();
  // A name that belongs to no panel. Back must then leave the mode panel, just opened, on screen.
  GameConstants::menuSelected = "Elsewhere";
  m.menu->Back();
  EXPECT_TRUE(m.shown(m.menu->ModeMenu));
}

TEST(HuntingMenus, ModeButtonsSetTheModeSwitchesAndTheVideoRewardReachTheStore) {
  MenuScene m;
  m.menu->AssaultLevels();
  EXPECT_EQ(GameConstants::modeSelected, 1);
  m.menu->SniperLevels();
  EXPECT_EQ(GameConstants::modeSelected, 0);
  auto* music = m.world.createObject("Music")->addComponent<engine::AudioSource>();
  m.menu->Music.emplace_back(music);
  m.menu->TurnOffMusic();
  // The default of 5 is returned when the key is missing, so only a stored 0 passes.
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("game Music", 5), 0);
  EXPECT_FLOAT_EQ(music->volume(), 0);
  m.menu->GameSound(1);
  EXPECT_EQ(GameConstants::getSound(), 1);
  // The video reward is 200, and the header has to follow the new sum at once.
  GameConstants::setCash(40);
  m.menu->SetCashOnVideoClomplete();
  EXPECT_EQ(GameConstants::getCash(), 240);
  EXPECT_EQ(m.menu->HeaderCash->text, "240");
}

// The set-up reports true only when it wrote the values. Here the stored preferences are reset
// first, without the mark that MenuScene sets.
TEST(HuntingMenus, TheFirstRunWritesTheStartingValuesOnceAndLoadsTheGameplayScene) {
  hunting_test::resetHuntingState();
  EXPECT_TRUE(MainMenu::FirstRunSetUp());
  EXPECT_EQ(GameConstants::getCash(), 300);
  EXPECT_EQ(GameConstants::getSniperUnlock(0), 1);
  EXPECT_EQ(GameConstants::getAssaultUnlock(0), 1);
  EXPECT_EQ(engine::Prefs::getInt("FirstTime"), 1);
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("game Sound"), 1);
  // Spent cash stands in for a player's progress: a second run of the set-up would bring it back
  // to 300.
  GameConstants::setCash(5);
  EXPECT_FALSE(MainMenu::FirstRunSetUp());
  EXPECT_EQ(GameConstants::getCash(), 5);
  hunting_test::resetHuntingState();
}

// The panel reads mode and progress when it is activated, so it stays hidden until a test has set
// them.
struct LevelPanel : MenuScene {
  LevelPanel() {
    panel = hidden("Levels");
    levels = panel->addComponent<LevelSelectController>();
    levels->SniperSelect = hidden("SniperGrid");
    levels->AssaultSelect = hidden("AssaultGrid");
    for (int i = 0; i < 6; ++i) {
      levels->SniperLevels.emplace_back(levelButton());
      levels->AssaultLevels.emplace_back(levelButton());
    }
  }
  // A button starts closed and unlit, with its lock showing. Whatever open() and lit() find
  // changed is therefore the controller's work.
  SceneObject* levelButton() {
    SceneObject* b = world.createObject("Button");
    b->addComponent<engine::ui::Image>()->setEnabled(false);
    b->addComponent<engine::ui::Button>()->interactable = false;
    b->addComponent<engine::Animator>()->setEnabled(false);
    // The lock has to be the first child, where open() looks for it.
    world.createObject("Lock", &b->transform());
    return b;
  }
  // Both signs are needed: the button reacts and its lock is gone.
  static bool open(const engine::Ref<SceneObject>& b) {
    return b->getComponent<engine::ui::Button>()->interactable &&
           !b->transform().child(0)->sceneObject()->activeSelf();
  }
  // The running animator marks the selected button.
  static bool lit(const engine::Ref<SceneObject>& b) {
    return b->getComponent<engine::Animator>()->isEnabled();
  }
  SceneObject* panel = nullptr;
  LevelSelectController* levels = nullptr;
};

// Progress 3 opens buttons 0 to 3 and leaves 4 and 5 locked. The newest open level is selected,
// and choosing another moves the light, so only one of the two stays lit.
TEST(HuntingMenus, TheLevelPanelOpensUpToTheProgressAndSelectsTheNewestLevel) {
  LevelPanel p;
  GameConstants::setSniperLevel(3);
  GameConstants::modeSelected = 0;
  p.panel->setActive(true);
  EXPECT_TRUE(p.levels->SniperSelect->activeSelf());
  EXPECT_FALSE(p.levels->AssaultSelect->activeSelf());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(LevelPanel::open(p.levels->SniperLevels[i]), i <= 3) << i;
  EXPECT_EQ(GameConstants::getSniperLevelSelected(), 3);
  EXPECT_EQ(GameConstants::levelSelected, 3);
  EXPECT_TRUE(LevelPanel::lit(p.levels->SniperLevels[3]));
  p.levels->SelectLevel(1);
  EXPECT_EQ(GameConstants::getSniperLevelSelected(), 1);
  EXPECT_TRUE(LevelPanel::lit(p.levels->SniperLevels[1]));
  EXPECT_FALSE(LevelPanel::lit(p.levels->SniperLevels[3]));
}

// Progress 6 is one past the last index, 5. All six buttons open, and the selection is held at 5,
// where a plain copy of the progress would point past the list.
TEST(HuntingMenus, AfterTheLastLevelOfAKindThePanelSelectsTheLastButton) {
  LevelPanel p;
  GameConstants::setAssaultLevel(6);
  GameConstants::modeSelected = 1;
  p.panel->setActive(true);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(LevelPanel::open(p.levels->AssaultLevels[i])) << i;
  EXPECT_EQ(GameConstants::getAssaultLevelSelected(), 5);
  EXPECT_EQ(GameConstants::levelSelected, 5);
  EXPECT_TRUE(LevelPanel::lit(p.levels->AssaultLevels[5]));
}

// The weapons panel and the upgrade panel wired together, sharing one alert. The weapons panel is
// activated at the end, while the upgrade panel stays hidden until a test opens it.
struct Shop : MenuScene {
  Shop() {
    SceneObject* panel = hidden("Weapons");
    weapons = panel->addComponent<WeaponsMenuController>();
    SceneObject* upgradePanel = hidden("Upgrades");
    upgrades = upgradePanel->addComponent<UpgradeMenuController>();
    // This link lets the weapons panel hand over to the upgrade panel.
    weapons->UpgradeMenu = upgradePanel;
    alert = hidden("Alert");
    auto* dialog = alert->addComponent<AlertDialogController>();
    dialog->Text = hunting_test::textOn(world, "AlertText");
    weapons->AlertDialog = alert;
    upgrades->AlertDialog = alert;
    weapons->AllWeapons = world.createObject("AllWeapons");
    for (auto* b : {&weapons->selectBtn, &weapons->buyBtn, &weapons->upgradeBtn, &weapons->maxZoom,
                    &upgrades->UpdateButton, &upgrades->maxZoom, &upgrades->Snipers,
                    &upgrades->AssaultRifles})
      *b = hidden("Part");
    // Five guns of each kind, one for each entry in the price lists below.
    for (int i = 0; i < 5; ++i) {
      weapons->SniperRifles.emplace_back(hidden("S"));
      weapons->AssaultRifles.emplace_back(hidden("A"));
      upgrades->SnipersArray.emplace_back(hidden("S"));
      upgrades->AssaultRiflesArray.emplace_back(hidden("A"));
    }
    weapons->SniperPrices = {0, 1150, 1350, 1450, 1550};
    weapons->AssaultPrices = {0, 750, 750, 850, 950};
    for (auto* t :
         {&weapons->SniperPower, &weapons->SniperRecoilTimeText, &weapons->SniperStabilityText,
          &weapons->SniperMaxZoomText, &weapons->SniperReloadTimeText, &weapons->SniperCapacityText,
          &weapons->updateCostText, &weapons->LevelNumberText, &weapons->WeaponPrice,
          &weapons->HeaderCash, &upgrades->SniperPower, &upgrades->SniperRecoilTimeText,
          &upgrades->SniperStabilityText, &upgrades->SniperMaxZoomText,
          &upgrades->SniperReloadTimeText, &upgrades->SniperCapacityText, &upgrades->updateCostText,
          &upgrades->LevelNumberText})
      *t = hunting_test::textOn(world, "T");
    // The first gun of each kind costs 0 and is owned from the start. The unlocks are stored
    // before the panel is activated, so it can show them.
    GameConstants::setSniperUnlock(0, 1);
    GameConstants::setAssaultUnlock(0, 1);
    panel->setActive(true);
  }
  // Joins the read-outs in the order power, recoil, stability, zoom, reload time and capacity, so
  // one comparison covers a whole table row.
  std::string stats() const {
    return upgrades->SniperPower->text + "," + upgrades->SniperRecoilTimeText->text + "," +
           upgrades->SniperStabilityText->text + "," + upgrades->SniperMaxZoomText->text + "," +
           upgrades->SniperReloadTimeText->text + "," + upgrades->SniperCapacityText->text;
  }
  WeaponsMenuController* weapons = nullptr;
  UpgradeMenuController* upgrades = nullptr;
  SceneObject* alert = nullptr;
};

// Price and cash are both 1150, so the purchase leaves exactly 0. That empty purse then makes the
// assault rifle at 750 too dear, which leads to the alert.
TEST(HuntingShop, BuyingAtEqualCashWorksAndShortCashOpensTheAlert) {
  Shop s;
  GameConstants::setCash(1150);
  s.weapons->SelectSniperGun(1);
  EXPECT_TRUE(s.weapons->buyBtn->activeSelf());
  EXPECT_EQ(s.weapons->WeaponPrice->text, "1150");
  EXPECT_EQ(s.weapons->SniperPower->text, "30");  // rifle 1 at level 1
  s.weapons->BuyGun();
  EXPECT_EQ(GameConstants::getCash(), 0);
  EXPECT_EQ(GameConstants::getSniperUnlock(1), 1);
  EXPECT_EQ(s.weapons->HeaderCash->text, "0");
  EXPECT_EQ(GameConstants::getGunSniper(), 0);  // buying does not equip
  // An owned gun that is not equipped offers only the select button; upgrading is offered once it
  // is equipped.
  EXPECT_TRUE(s.weapons->selectBtn->activeSelf());
  EXPECT_FALSE(s.weapons->upgradeBtn->activeSelf());
  s.weapons->SelectGun();
  EXPECT_EQ(GameConstants::getGunSniper(), 1);
  EXPECT_TRUE(s.weapons->upgradeBtn->activeSelf());

  // Assault rifles have no zoom, so the sniper rifle's figure must be cleared and not left
  // standing.
  s.weapons->SelectAssaultGun(2);
  EXPECT_FALSE(s.weapons->maxZoom->activeSelf());
  EXPECT_EQ(s.weapons->SniperMaxZoomText->text, "");
  s.weapons->BuyGun();
  EXPECT_EQ(GameConstants::getAssaultUnlock(2), 0);
  // The gun models are hidden while the alert is open.
  EXPECT_FALSE(s.weapons->AllWeapons->activeSelf());
  EXPECT_TRUE(s.alert->activeSelf());
  EXPECT_EQ(s.alert->getComponent<AlertDialogController>()->Text->text,
            "Not Enough Coins! Please watch Reward Video.");
}

// Unlike buying, an upgrade needs more cash than it costs: 1150 is refused and 1151 goes through,
// leaving 1. The figures shown are those of the current level, while the cost and the level number
// are those of the next.
TEST(HuntingShop, UpgradesNeedStrictlyMoreCashShowTheNextCostAndStopAtTheLastLevel) {
  Shop s;
  // The gun type is static and shared by all panels, so it is set before the panel opens and reads
  // it.
  UpgradeMenuController::GunTypeSelected = 0;
  GameConstants::setCash(1150);
  s.upgrades->sceneObject()->setActive(true);
  EXPECT_EQ(GameConstants::menuSelected, "Upgrades");
  // Stored level 0 is the first table row, and the level on offer is therefore called Level 2.
  EXPECT_EQ(s.stats(), "20,5,50,45,3,1");
  EXPECT_EQ(s.upgrades->updateCostText->text, "1150");
  EXPECT_EQ(s.upgrades->LevelNumberText->text, "Level 2");
  s.upgrades->setUpdateOfSniperPurchased();
  EXPECT_EQ(GameConstants::GetSniperLevelUpdate(0), 0);
  EXPECT_EQ(GameConstants::getCash(), 1150);
  EXPECT_TRUE(s.alert->activeSelf());  // the player learns why nothing happened
  GameConstants::setCash(1151);
  s.upgrades->setUpdateOfSniperPurchased();
  EXPECT_EQ(GameConstants::GetSniperLevelUpdate(0), 1);
  EXPECT_EQ(GameConstants::getCash(), 1);
  EXPECT_EQ(s.stats(), "30,4.5,45,40,2.7,2");
  EXPECT_EQ(s.upgrades->updateCostText->text, "1250");
  EXPECT_EQ(s.upgrades->LevelNumberText->text, "Level 3");
  // Stored level 3 is the fourth and last row. With nothing left to sell the upgrade button goes,
  // and the weapons panel reads Level 4.
  GameConstants::SetSniperLevelUpdate(0, 3);
  s.upgrades->SelectredGunStats(0);
  EXPECT_FALSE(s.upgrades->UpdateButton->activeSelf());
  s.weapons->SelectSniperGun(0);
  EXPECT_EQ(s.weapons->updateCostText->text, "1450");
  EXPECT_EQ(s.weapons->LevelNumberText->text, "Level 4");
}

// Stored values may lie outside the tables. A level is held to the nearest row, so 7 reads as the
// last and -2 as the first, but a gun has no nearest neighbour and shows dashes.
TEST(HuntingShop, AValueTheTablesDoNotHoldShowsTheNearestRowOrADashAndSellsNothing) {
  struct Case {
    const char* name;
    int gun, storedLevel;
    const char* stats;  // the upgrade panel's six read-outs
    bool upgradeButton;
  };
  const Case cases[] = {
      {"level above the table: the last row", 0, 7, "50,3.5,35,30,2,4", false},
      {"level below the table: the first row", 0, -2, "20,5,50,45,3,1", false},
      {"gun outside the table", 7, 0, "—,—,—,—,—,—", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shop s;
    // Far more than any upgrade costs, so a refusal cannot be put down to short cash.
    GameConstants::setCash(100000);
    s.weapons->SelectSniperGun(2);  // another gun's figures on screen first
    GameConstants::SetSniperLevelUpdate(0, c.storedLevel);
    GameConstants::setGunSniper(c.gun);
    UpgradeMenuController::GunTypeSelected = 0;
    s.upgrades->sceneObject()->setActive(true);
    EXPECT_EQ(s.stats(), c.stats);
    EXPECT_EQ(s.upgrades->UpdateButton->activeSelf(), c.upgradeButton);
    // Called although the button is hidden, since the method itself has to refuse.
    s.upgrades->setUpdateOfSniperPurchased();
    EXPECT_EQ(GameConstants::getCash(), 100000) << "an upgrade was sold";
    s.upgrades->sceneObject()->setActive(false);

    s.weapons->sceneObject()->setActive(true);
    s.weapons->SelectSniperGun(c.gun);
    // The power is the part before the first comma. The cut is made by bytes, which still takes in
    // the whole dash, a character of several bytes.
    EXPECT_EQ(s.weapons->SniperPower->text,
              std::string(c.stats).substr(0, std::string(c.stats).find(',')));
  }
  // A gun outside the price list: no price, no buy button, nothing bought.
  Shop s;
  GameConstants::setCash(100000);
  // The price lists end at index 4.
  s.weapons->SelectSniperGun(9);
  EXPECT_EQ(s.weapons->WeaponPrice->text, "—");
  EXPECT_FALSE(s.weapons->buyBtn->activeSelf());
  s.weapons->BuyGun();
  EXPECT_EQ(GameConstants::getCash(), 100000);
  EXPECT_EQ(GameConstants::getSniperUnlock(9), 0);
}

// UpgradeGun notes the kind of gun, closes the weapons panel and opens the upgrade panel. The
// purchase then follows that noted kind, so the assault level must rise although the method's name
// speaks of snipers.
TEST(HuntingShop, TheUpgradePanelOpenedForAssaultRiflesUpgradesTheEquippedOne) {
  Shop s;
  GameConstants::setGunAssault(0);
  GameConstants::setCash(5000);
  s.weapons->SelectAssaultGun(0);
  s.weapons->UpgradeGun();
  EXPECT_EQ(UpgradeMenuController::GunTypeSelected, 1);
  EXPECT_FALSE(s.weapons->sceneObject()->activeSelf());
  EXPECT_TRUE(s.upgrades->sceneObject()->activeSelf());
  EXPECT_TRUE(s.upgrades->AssaultRifles->activeSelf());
  EXPECT_FALSE(s.upgrades->maxZoom->activeSelf());
  s.upgrades->setUpdateOfSniperPurchased();  // the one upgrade button
  EXPECT_EQ(GameConstants::GetAssaultLevelUpdate(0), 1);
  EXPECT_EQ(GameConstants::getCash(), 5000 - 950);
  // The level is stored under a key that ends in the gun's index.
  EXPECT_EQ(engine::Prefs::getInt("AssaultLevelUpdate0"), 1);
  // Static, so it is put back for the tests that follow.
  UpgradeMenuController::GunTypeSelected = 0;
}

}  // namespace
