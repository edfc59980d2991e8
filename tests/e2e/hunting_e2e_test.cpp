// Hunting mode end to end: the real "Gameplay" and "HuntingMainMenu" scenes from scenes/,
// with the mode and level chosen as the hunting menu leaves them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/Cli.h"
#include "app/Session.h"
#include "app/pilot/HuntingPilot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/DamageManager.h"
#include "game/combat/vp_FPPlayerDamageHandler.h"
#include "game/hunting/GameSceneManager.h"
#include "game/hunting/HuntingEnemyAI.h"
#include "game/hunting/HuntingLevelScript.h"
#include "game/hunting/gameLevelManagerScript.h"
#include "game/hunting/playerDamageHandlerScript.h"
#include "game/state/GameConstants.h"
#include "game/state/Korvane_GameConstants.h"
#include "kits/sniper/SniperGunHandler.h"
#include "tests/support/ShippedScenes.h"
#include "tests/support/TempFolder.h"

namespace {

// Plays the hunting scenes in a live session and steps the world by hand, with the store in a
// temporary folder. A test picks mode and level with choose(), then calls loadGameplay(), which
// also refreshes manager_; from there runUntil() advances frames and click() and shown() act on
// scene paths. The order matters, because the choice lives in GameConstants and has to be in place
// when the scene loads.
class HuntingE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::AppOptions options = korvane_test::shippedSceneOptions(dir_);
    // A fixed seed keeps the random draws the same from run to run.
    options.seed = 20240611;
    session_ = std::make_unique<app::Session>(options, out_, err_);
    ASSERT_TRUE(session_->start(app::PrefsAccess::ReadWrite)) << err_.str();
    // These statics outlive a session, so the choice of an earlier test is wiped here.
    GameConstants::modeSelected = 0;
    GameConstants::levelSelected = 0;
    GameConstants::menuSelected.clear();
  }
  void TearDown() override {
    // TearDown runs even after a failed SetUp, when there may be no session to finish.
    if (session_) session_->finish();
  }

  engine::World& world() { return session_->world(); }

  // Mode 0 is sniper and any other value is assault. The level is written twice, to the common
  // selection and to the setter of its own kind, so that the two agree.
  void choose(int mode, int level) {
    GameConstants::modeSelected = mode;
    GameConstants::levelSelected = level;
    if (mode == 0)
      GameConstants::setSniperLevelSelected(level);
    else
      GameConstants::setAssaultLevelSelected(level);
  }
  void loadGameplay() {
    ASSERT_EQ(world().buildIndexOf("Gameplay"), 2);
    ASSERT_TRUE(world().loadSceneNow(2));
    // The manager belongs to the scene just loaded, so the pointer is looked up again on each load
    // and must not be kept across one.
    manager_ = world().findObjectOfType<gameLevelManagerScript>(true);
    ASSERT_NE(manager_, nullptr);
  }
  // The limit is in world time, not real time. The condition is tested before the first step, so
  // one that already holds costs no frame; false means that the time ran out.
  bool runUntil(const std::function<bool()>& done, double seconds) {
    const double limit = world().time() + seconds;
    while (!done()) {
      if (world().time() > limit) return false;
      world().step();
    }
    return true;
  }
  // A missing object is recorded as a failure as well as returned as false, so a mistyped path
  // cannot satisfy an EXPECT_FALSE(shown(...)) unnoticed.
  bool shown(const std::string& path) {
    engine::SceneObject* g = world().find(path);
    EXPECT_NE(g, nullptr) << path;
    return g && g->activeInHierarchy();
  }
  void click(const std::string& path) {
    engine::SceneObject* g = world().find(path);
    ASSERT_NE(g, nullptr) << path;
    ASSERT_TRUE(g->getComponent<engine::ui::Button>()->click()) << path;
  }

  // Members are destroyed in reverse order: session_ goes before the streams it was given and
  // before the folder that holds its store.
  korvane_test::TempFolder dir_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::Session> session_;
  gameLevelManagerScript* manager_ = nullptr;
};

// The values both modes keep under the same keys.
std::map<std::string, int> sharedKeys() {
  // Twelve keys in all: cash, the first-run mark, and two for each of the five assault guns.
  std::map<std::string, int> keys;
  for (const char* key : {"Cash", "FirstTime"}) keys[key] = engine::Prefs::getInt(key);
  for (int i = 0; i < 5; ++i) {
    keys["Assault" + std::to_string(i)] = engine::Prefs::getInt("Assault" + std::to_string(i));
    keys["AssaultLevelUpdate" + std::to_string(i)] =
        engine::Prefs::getInt("AssaultLevelUpdate" + std::to_string(i));
  }
  return keys;
}

TEST_F(HuntingE2ETest, AFreshInstallOpenedInTheHuntingMenuGoesStraightToSniperLevelOne) {
  const int menu = world().buildIndexOf("HuntingMainMenu");
  ASSERT_EQ(menu, 3);
  ASSERT_TRUE(world().loadSceneNow(menu));
  // One frame is enough for the menu to find no first-run mark, do the set-up and move on to
  // Gameplay.
  world().step();
  EXPECT_EQ(world().sceneName(), "Gameplay");
  EXPECT_EQ(GameConstants::getCash(), 300);
  EXPECT_EQ(GameConstants::getSniperUnlock(0), 1);
  EXPECT_EQ(GameConstants::getAssaultUnlock(0), 1);
  EXPECT_EQ(GameConstants::modeSelected, 0);
  EXPECT_EQ(GameConstants::levelSelected, 0);
}

TEST_F(HuntingE2ETest, TheMenuSwitchesStoreAndSilenceAndTheCashReadOutFollowsAnUpgrade) {
  // With the first-run mark set, the menu stays open instead of going straight to the level as in
  // the test above.
  engine::Prefs::setInt("FirstTime", 1);
  GameConstants::setCash(3750);
  GameConstants::setSniperUnlock(0, 1);
  ASSERT_TRUE(world().loadSceneNow(world().buildIndexOf("HuntingMainMenu")));
  world().step();
  struct Switch {
    const char* toggle;
    const char* key;
    const char* source;
  };
  for (const Switch sw :
       {Switch{"/Canvas/MainPanel/MusicToggle", "game Music", "/MenuManager/Music"},
        Switch{"/Canvas/MainPanel/SoundToggle", "game Sound", "/MenuManager/Sounds"}}) {
    SCOPED_TRACE(sw.toggle);
    auto* toggle = world().find(sw.toggle)->getComponent<engine::ui::Toggle>();
    auto* source = world().find(sw.source)->getComponent<engine::AudioSource>();
    // Each switch must change two things at once: the stored float (0 or 1) and the volume of its
    // audio source.
    toggle->setIsOn(false);
    EXPECT_EQ(engine::Prefs::getFloat(sw.key), 0.0f);
    EXPECT_EQ(source->volume(), 0.0f);
    toggle->setIsOn(true);
    EXPECT_EQ(engine::Prefs::getFloat(sw.key), 1.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    // Left off on purpose, for the second visit below.
    toggle->setIsOn(false);
  }
  // Left off, both switches are still off on the next visit, and the sources silent.
  ASSERT_TRUE(world().loadSceneNow(world().buildIndexOf("HuntingMainMenu")));
  world().step();
  for (const char* path : {"/Canvas/MainPanel/MusicToggle", "/Canvas/MainPanel/SoundToggle"})
    EXPECT_FALSE(world().find(path)->getComponent<engine::ui::Toggle>()->isOn()) << path;
  EXPECT_EQ(world().find("/MenuManager/Music")->getComponent<engine::AudioSource>()->volume(),
            0.0f);

  // An upgrade of the equipped sniper rifle (level 1 costs 1150) from the upgrade panel.
  click("/Canvas/MainPanel/Weapons");
  click("/Canvas/WeaponsMenu/AllWeapons/Upgrade");
  world().step();
  const std::string before =
      world().find("/Canvas/Cash/Amount")->getComponent<engine::ui::Text>()->text;
  // Opening the upgrade panel costs nothing, so the full amount is still shown.
  EXPECT_EQ(before, "3750");
  click("/Canvas/UpgradesMenu/Upgrade");
  ASSERT_EQ(GameConstants::GetSniperLevelUpdate(0), 1);
  // The label is read after a frame has passed, so that it has had the chance to follow the new
  // cash.
  world().step();
  EXPECT_EQ(world().find("/Canvas/Cash/Amount")->getComponent<engine::ui::Text>()->text,
            std::to_string(GameConstants::getCash()));
  // 3750 - 1150 = 2600, so the price is taken exactly once.
  EXPECT_EQ(GameConstants::getCash(), 3750 - 1150);
}

TEST_F(HuntingE2ETest, EveryLevelsParachuteLandsOnTheFrameItsDistanceGives) {
  // This first load only serves to count the levels; the loop loads the scene afresh for each
  // drop. The count is copied out beforehand because `intro` belongs to this first scene.
  loadGameplay();
  const auto* intro = world().findObjectOfType<GameSceneManager>(true);
  ASSERT_NE(intro, nullptr);
  const std::size_t levels = intro->gameSpawners.size();
  ASSERT_GE(levels, 6u);
  for (std::size_t level = 0; level < levels; ++level) {
    SCOPED_TRACE(level);
    choose(0, static_cast<int>(level));
    loadGameplay();
    auto* gsm = world().findObjectOfType<GameSceneManager>(true);
    // The distance is worked out in double so that float rounding does not push the ceil below to
    // the next step. A drop of 100 gives (100 - 30) / 0.5 = 140 steps and so 141 frames; one of
    // 100.2 gives 140.4, rounded up to 141, and 142 frames.
    const double distance =
        glm::distance(glm::dvec3(gsm->gameSpawners[level]->transform().position()),
                      glm::dvec3(gsm->gameGoals[level]->transform().position()));
    // Steps of 0.5 until within 30, then the frame after the last step reports it.
    const int expected = static_cast<int>(std::ceil((distance - 30) / 0.5)) + 1;
    gsm->StartParashoot();
    // The level object switching to active is the sign that the landing was reported.
    engine::SceneObject* levelObject = manager_->leveObjSniper[level].get();
    int frames = 0;
    // The cap of 1000 ends the loop if the landing is never reported; the comparison below then
    // fails instead of the test hanging.
    while (!levelObject->activeSelf() && frames < 1000) {
      world().step();
      ++frames;
    }
    EXPECT_EQ(frames, expected) << "drop " << distance << " from the landing point";
  }
}

TEST_F(HuntingE2ETest, TheSniperHoldsTheRifleEquippedInTheWeaponsPanel) {
  // One number inside the range the sniper's handler can hold, and one beyond it.
  for (int equipped : {3, 9}) {
    // Stored before the scene loads, so that the sniper already finds it when the rig appears.
    GameConstants::setGunSniper(equipped);
    choose(0, 0);
    loadGameplay();
    ASSERT_TRUE(runUntil([&] { return shown("/Canvas/SkipButton"); }, 3));
    click("/Canvas/SkipButton");
    ASSERT_TRUE(runUntil([&] { return shown("/SniperPlayer"); }, 10));
    world().step();
    auto* handler = world().find("/SniperPlayer")->getComponent<kits::sniper::SniperGunHandler>();
    // Numbers 0 to 4 are held as they are and others fall back to gun 0: 3 stays 3, while 9
    // becomes 0.
    const int inHand = equipped < 5 ? equipped : 0;
    EXPECT_EQ(handler->CurrentGun, inHand);
    ASSERT_NE(handler->Gun(), nullptr);
    EXPECT_TRUE(handler->Gun()->sceneObject()->activeInHierarchy());
  }
}

TEST_F(HuntingE2ETest, TheAssaultRigsDeathFailsTheAssaultLevel) {
  choose(1, 0);
  loadGameplay();
  ASSERT_TRUE(runUntil([&] { return shown("/Canvas/SkipButton"); }, 3));
  click("/Canvas/SkipButton");
  ASSERT_TRUE(runUntil([&] { return shown("/AssaultPlayer"); }, 10));
  world().step();
  auto* health = world().find("/AssaultPlayer")->getComponent<vp_FPPlayerDamageHandler>();
  // A single hit large enough to kill the rig outright.
  health->Damage(250.0f);
  world().step();
  EXPECT_TRUE(shown("/Canvas/LevelFailPanel"));
  // The rig is switched off when the fail panel opens.
  EXPECT_FALSE(shown("/AssaultPlayer"));
  EXPECT_EQ(
      world().find("/Canvas/LevelFailPanel/Objective")->getComponent<engine::ui::Text>()->text,
      " HUNT TARGET 3");
}

TEST_F(HuntingE2ETest, FromMissionModeThroughTheMenuThePilotHuntsSniperThenAssaultLevelZero) {
  // Mission mode was opened first: its first-run set-up owns the shared keys.
  ASSERT_TRUE(Korvane_GameConstants::firstRunSetup());
  // Taken after the set-up, as the baseline; from here on only the coins won may change it.
  std::map<std::string, int> expected = sharedKeys();
  bool sceneChanged = false;
  world().onSceneLoaded([&](const std::string&, int) { sceneChanged = true; });
  // After each scene change the shared keys hold what was last written, in the store and in
  // its file.
  auto step = [&] {
    // The scene-loaded callback only raises a flag. The checks wait until the world's step has
    // returned, and the flag is cleared before them so that each change is checked once.
    world().step();
    if (!sceneChanged) return;
    sceneChanged = false;
    EXPECT_EQ(sharedKeys(), expected) << "in " << world().sceneName();
    std::ifstream in(dir_.file("prefs.json"));
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    // A key absent from the file counts as 0, so it passes only if 0 is also the value expected.
    for (const auto& [key, value] : expected)
      EXPECT_EQ(saved["int"].value(key, 0), value) << key << " in " << world().sceneName();
  };
  // Unlike the fixture's runUntil(), this goes through the local step(), so a scene change met
  // while waiting is checked too.
  auto stepUntil = [&](const std::function<bool()>& done, double seconds) {
    const double limit = world().time() + seconds;
    while (!done() && world().time() < limit) step();
    return done();
  };

  ASSERT_TRUE(world().loadScene("KorvaneMainMenu"));
  // loadScene() only asks for the change, and the next step carries it out; loadSceneNow() needs
  // no such step.
  step();
  struct Kind {
    const char* button;
    const char* progressKey;
  };
  for (const Kind kind : {Kind{"/Canvas/ModeMenu/Sniper", "SniperLevel"},
                          Kind{"/Canvas/ModeMenu/Assault", "AssaultLevel"}}) {
    SCOPED_TRACE(kind.button);
    // The hunting menu's button on the main menu.
    ASSERT_TRUE(world().loadScene("HuntingMainMenu"));
    step();
    ASSERT_EQ(world().sceneName(), "HuntingMainMenu");
    click("/Canvas/MainPanel/Play");
    click(kind.button);
    step();
    click("/Canvas/LevelsMenu/Hunt");
    step();
    ASSERT_EQ(world().sceneName(), "Gameplay");
    // Progress is kept apart for each kind: in the second round SniperLevel is already 1, yet
    // assault still starts at level 0.
    EXPECT_EQ(GameConstants::levelSelected, 0);
    ASSERT_TRUE(stepUntil([&] { return shown("/Canvas/SkipButton"); }, 3));
    click("/Canvas/SkipButton");
    // The pilot takes over only once the intro has been skipped by hand.
    app::pilot::HuntingPilot::of(world()).setOn(true);
    auto* manager = world().findObjectOfType<gameLevelManagerScript>(true);
    ASSERT_TRUE(stepUntil([&] { return manager->LevelComplete->activeInHierarchy(); }, 100))
        << "targets killed " << manager->chosenLevel()->counter1;
    EXPECT_FALSE(manager->LevelFail->activeInHierarchy());
    const int coins = static_cast<int>(manager->chosenLevel()->LevelCompleteCoins);
    // Added to the expected values before leaving the level, so that the next scene change checks
    // that the winnings reached both the store and its file.
    expected["Cash"] += coins;
    EXPECT_EQ(GameConstants::getCash(), expected["Cash"]);
    EXPECT_EQ(engine::Prefs::getInt(kind.progressKey), 1);
    // Switched off before leaving, so the menu clicks that follow are the test's alone.
    app::pilot::HuntingPilot::of(world()).setOn(false);
    click("/Canvas/LevelCompletePanel/HomeButton");
    step();
    ASSERT_EQ(world().sceneBuildIndex(), 1);
  }
  EXPECT_EQ(engine::Prefs::getInt("SniperLevel"), 1);
  EXPECT_EQ(engine::Prefs::getInt("AssaultLevel"), 1);
}

TEST_F(HuntingE2ETest, ThePilotWinsLevelZeroOfBothKindsTheSameWayForASeed) {
  for (int mode : {0, 1}) {
    std::vector<std::uint64_t> finishes;
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(mode * 10 + run);
      // Seeded before the load, so that whatever the scene draws while starting up is the same in
      // both runs.
      world().random().seed(77);
      choose(mode, 0);
      loadGameplay();
      app::pilot::HuntingPilot::of(world()).setOn(true);
      ASSERT_TRUE(runUntil([&] { return shown("/Canvas/SkipButton"); }, 3));
      click("/Canvas/SkipButton");
      // Counted in frames from the skip, which allows an exact comparison of the two runs.
      const std::uint64_t start = world().frameCount();
      ASSERT_TRUE(runUntil([&] { return manager_->LevelComplete->activeInHierarchy(); }, 100));
      finishes.push_back(world().frameCount() - start);
      EXPECT_EQ(manager_->chosenLevel()->counter1, 3);
      app::pilot::HuntingPilot::of(world()).setOn(false);
    }
    // Equal frame counts mean that the pilot needed just as long both times.
    EXPECT_EQ(finishes[0], finishes[1]);
  }
}

// The same road as an automation script: the menu by its buttons, the intro skipped, the
// pilot through `pilot on`, the result read back with `inspect` and the store with `dump`.
// (`wait` counts real time: the bullet camera's slow motion stretches the level.)
TEST(HuntingScript, AScriptHuntsSniperLevelZeroThroughTheMenuWithThePilot) {
  korvane_test::TempFolder dir;
  const std::string script = dir.file("hunt.txt");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the command reads it. FirstTime set to 1 keeps the menu open, and 40 cash gives a start
  // that differs from the 300 of a new store.
  std::ofstream(script) << R"(prefs FirstTime int 1
prefs Cash int 40
scene HuntingMainMenu
click /Canvas/MainPanel/Play
click /Canvas/ModeMenu/Sniper
frames 1
click /Canvas/LevelsMenu/Hunt
frames 1
wait 2.1
click /Canvas/SkipButton
pilot on
wait 120
pilot off
inspect /Canvas/LevelCompletePanel/Coins:Text
dump --compact
)";
  std::ostringstream out, err;
  // Starts from assault, so that the 0 expected at the end can only come from the menu's Sniper
  // button.
  GameConstants::modeSelected = 1;
  const int status = app::runCommandLine(
      {"run", script, "--prefs", dir.file("prefs.json"), "--scenes",
       std::string(KORVANE_SOURCE_DIR) + "/scenes", "--log", dir.file("log.txt")},
      out, err);
  ASSERT_EQ(status, 0) << out.str() << err.str();
  const std::string text = out.str();
  // The two lines must be adjacent, so no other scene was loaded in between; the numbers are the
  // build indexes.
  EXPECT_NE(text.find("scene: HuntingMainMenu (#3)\nscene: Gameplay (#2)"), std::string::npos)
      << text.substr(0, 400);
  EXPECT_EQ(text.find("no pilot in this scene"), std::string::npos) << text.substr(0, 400);
  EXPECT_NE(text.find("\"text\":\"250\""), std::string::npos) << text.substr(0, 400);
  // The dump is the last thing printed, so the last object that opens with "scene" runs to the end
  // of the text and can be parsed whole.
  const std::string last = text.substr(text.rfind("{\"scene\""));
  const nlohmann::json dump = nlohmann::json::parse(last);
  // The 40 from the script plus the level's 250 coins.
  EXPECT_EQ(dump["prefs"]["int"]["Cash"], 290);
  EXPECT_EQ(dump["prefs"]["int"]["SniperLevel"], 1);
  EXPECT_EQ(GameConstants::modeSelected, 0);
}

// The store panel's video: watched to the end it pays 200 cash, closed early nothing.
TEST(HuntingScript, TheStoreVideoPaysTwoHundredWhenWatchedToTheEnd) {
  korvane_test::TempFolder dir;
  const std::string script = dir.file("video.txt");
  // Both videos run in one session: the first is completed and the second closed early, each
  // followed by a reading of the cash label.
  std::ofstream(script) << R"(prefs RemoteConfigCheck int 1
scene KorvaneConsent
click /Canvas/TermsPanel/YesButton
wait 8
prefs FirstTime int 1
prefs Cash int 40
scene HuntingMainMenu
click /Canvas/Store
click /Canvas/StoreMenu/Video
frames 5
ad complete
frames 1
inspect /Canvas/Cash/Amount:Text
click /Canvas/StoreMenu/Video
frames 5
ad close
frames 1
inspect /Canvas/Cash/Amount:Text
)";
  std::ostringstream out, err;
  const int status = app::runCommandLine(
      {"run", script, "--prefs", dir.file("prefs.json"), "--scenes",
       std::string(KORVANE_SOURCE_DIR) + "/scenes", "--log", dir.file("log.txt")},
      out, err);
  ASSERT_EQ(status, 0) << out.str() << err.str();
  const std::string text = out.str();
  // 40 + 200 = 240, the label after the video watched to the end.
  const auto first = text.find("\"text\":\"240\"");
  ASSERT_NE(first, std::string::npos) << text;
  // The second reading must repeat 240. Had the closed video paid as well, the label would say 440
  // and there would be no second match.
  EXPECT_NE(text.find("\"text\":\"240\"", first + 1), std::string::npos) << text;
}

}  // namespace
