// Mission chapters end to end: the real chapter scenes from scenes/, loaded with a chapter
// and level chosen in the store as the menu leaves them, played by hitting the soldiers'
// body-part colliders the way the player's weapons do, by firing the player's own weapons
// through the fire control, or by letting the soldiers shoot a player who stands still. The
// store is attached to a file, as in the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Session.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/combat/ControlOptions.h"
#include "game/combat/EnemyHealthAnalyzerScript.h"
#include "game/combat/GunSwipeTouchScript.h"
#include "game/combat/vp_FPPlayerDamageHandler.h"
#include "game/combat/vp_Grenade.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/mission/ForestLevelScript.h"
#include "game/mission/Korvane_GameLevelCompleteScript.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/HitRecord.h"
#include "kits/ai/WaypointFollower.h"
#include "kits/bullet/AS_Bullet.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_FPWeaponShooter.h"
#include "kits/fp/vp_FPWeaponThrower.h"
#include "kits/touch/TouchControls.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

struct Chapter {
  int index;
  const char* scene;
  const char* selectedKey;
  const char* progressKey;
};

// "rainGame Scene" level 3 -> "rainGameScene_level3", for test names.
std::string caseName(int chapter, int level);

const Chapter kChapters[] = {
    {0, "rainGame Scene", "RainLevelSelected", "RainLevel"},
    {1, "desertGame Scene", "DesertLevelSelected", "DesertLevel"},
    {2, "snowGame Scene", "SnowLevelSelected", "SnowLevel"},
    {3, "Forest Game Scene", "CityLevelSelected", "CityLevel"},
    {4, "Scifi Game Scene", "ScifiLevelSelected", "ScifiLevel"},
    {5, "TDM_Mode", "TDMLevelSelected", "TDMLevel"},
};

std::string caseName(int chapter, int level) {
  std::string name;
  for (const char* c = kChapters[chapter].scene; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name + "_level" + std::to_string(level);
}

constexpr int kStartCash = 1000;
// A rifle round as the player's weapons deal it, before the body part's scale.
constexpr float kRoundDamage = 40;
// Between two volleys: longer than the 0.1 s in which a character drops further hits.
constexpr double kVolleySeconds = 0.15;

void resetPlayCounters() {
  Korvane_GameScoreManagerScript::HeadShoot = 0;
  Korvane_GameScoreManagerScript::BodyShot = 0;
  Korvane_GameScoreManagerScript::OrbsCollected = 0;
  Korvane_GameScoreManagerScript::BulletsFired = 0;
  AdvertisingWrapper::clearRequests();
}

class MissionE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetPlayCounters();

    app::AppOptions options;
    options.prefsPath = (dir_ / "prefs.json").string();
    options.scenesDir = std::string(KORVANE_SOURCE_DIR) + "/scenes";
    options.seed = 20240611;
    session_ = std::make_unique<app::Session>(options, out_, err_);
    ASSERT_TRUE(session_->start(app::PrefsAccess::ReadWrite)) << err_.str();
  }
  void TearDown() override {
    if (session_) session_->finish();
    resetPlayCounters();
  }

  engine::World& world() { return session_->world(); }

  // The store as the menu leaves it for `level` of `chapter`, with `progress` open.
  void chooseLevel(const Chapter& chapter, int level, int progress) {
    // A store that has been through the menu: the first-run set-up is behind it, and so
    // are the first mission's hints.
    engine::Prefs::setInt("FirstTime", 1);
    engine::Prefs::setInt("hintsShown", 1);
    engine::Prefs::setInt("Cash", kStartCash);
    engine::Prefs::setInt("w", chapter.index);
    engine::Prefs::setInt("chapter", chapter.index);
    engine::Prefs::setInt(chapter.selectedKey, level);
    engine::Prefs::setInt(chapter.progressKey, progress);
  }

  void loadChapter(const Chapter& chapter) {
    const int index = world().buildIndexOf(chapter.scene);
    ASSERT_GE(index, 0) << chapter.scene << " is not in the build order";
    ASSERT_TRUE(world().loadSceneNow(index));
    manager_ = world().findObjectOfType<ForestLevelManagerScript>(true);
    ASSERT_NE(manager_, nullptr);
  }

  // Steps frames until `done` holds; false after `seconds` of real time without it.
  bool runUntil(const std::function<bool()>& done, double seconds) {
    const double limit = world().unscaledTime() + seconds;
    while (!done()) {
      if (world().unscaledTime() > limit) return false;
      world().step();
    }
    return true;
  }
  void runFor(double seconds) { world().runFor(seconds); }

  engine::SceneObject* object(const std::string& path) {
    engine::SceneObject* g = world().find(path);
    EXPECT_NE(g, nullptr) << path;
    return g;
  }
  bool shown(const std::string& path) {
    engine::SceneObject* g = object(path);
    return g && g->activeInHierarchy();
  }

  ForestLevelScript* level() { return manager_->currentLevel(); }
  levelTriggerObjectScript* stage() {
    ForestLevelScript* l = level();
    return l ? l->currentStage() : nullptr;
  }

  std::vector<engine::SceneObject*> livingEnemies() {
    std::vector<engine::SceneObject*> living;
    if (levelTriggerObjectScript* s = stage())
      for (const auto& enemy : s->EnemySpawn)
        if (enemy && enemy->getComponent<kits::ai::CharacterHealth>()->isAlive())
          living.push_back(enemy.get());
    return living;
  }

  // One round at every collider of the enemy that carries a body part, under the message
  // name the player's weapons send their hit records with.
  void shoot(engine::SceneObject& enemy, bool headOnly) {
    engine::SceneObject* player = object("/Player");
    for (engine::Collider* collider : enemy.getComponentsInChildren<engine::Collider>()) {
      const auto* part = collider->getComponent<kits::ai::BodyPart>();
      if (!part || (headOnly && part->IsBodyShot)) continue;
      kits::ai::HitRecord hit;
      hit.damage = kRoundDamage;
      hit.point = collider->transform()->position();
      hit.direction = hit.point - player->transform().position();
      hit.attacker = player;
      hit.target = collider->sceneObject();
      collider->sceneObject()->sendByName(hitMessage_, hit);
    }
  }

  // Walks the player over every orb lying in the scene, one frame at each.
  void collectOrbs() {
    engine::SceneObject* player = object("/Player");
    std::vector<engine::Ref<engine::SceneObject>> orbs;
    for (engine::SceneObject* g : world().objectsInOrder(false))
      if (g->name.find("EnemyOrb") != std::string::npos) orbs.emplace_back(g);
    for (const auto& orb : orbs) {
      if (!orb || orb->destroyPending()) continue;
      player->transform().setPosition(orb->transform().position() - glm::vec3(0, 0.5f, 0));
      world().step();
    }
  }

  // Plays the level to its end: volleys at every living enemy of the current stage, the
  // orbs they drop picked up, until the level-complete sequence has started.
  void clearLevel(bool headShots) {
    ASSERT_TRUE(runUntil([&] { return stage() != nullptr; }, 2)) << "no stage started";
    ForestLevelScript* l = level();
    const int stages = static_cast<int>(l->LevelTriggers.size());
    const double limit = world().unscaledTime() + 120;
    while (!(l->LevelTriggerCounter == stages && livingEnemies().empty())) {
      ASSERT_LT(world().unscaledTime(), limit) << "the level did not end";
      ASSERT_FALSE(shown("/Canvas/LevelFailPanel")) << "the player died";
      for (engine::SceneObject* enemy : livingEnemies()) shoot(*enemy, headShots);
      runFor(kVolleySeconds);
      collectOrbs();
    }
    runFor(kVolleySeconds);
    collectOrbs();
  }

  Json prefsFile() {
    std::ifstream in(dir_ / "prefs.json");
    std::ostringstream s;
    s << in.rdbuf();
    return Json::parse(s.str());
  }

  korvane_test::TempFolder folder_;
  const fs::path dir_ = folder_.path();
  std::ostringstream out_, err_;
  std::unique_ptr<app::Session> session_;
  ForestLevelManagerScript* manager_ = nullptr;
  std::string hitMessage_ = kits::ai::BodyPart::kHitMessage;
};

// ---------------------------------------------------------------------------------------
// The scenes as built: what every level and template must carry.

TEST_F(MissionE2ETest, EveryChapterHoldsFortyLevelsThatGrowHarder) {
  for (const Chapter& chapter : kChapters) {
    SCOPED_TRACE(chapter.scene);
    chooseLevel(chapter, 0, 0);
    loadChapter(chapter);
    ASSERT_EQ(manager_->GameLevels.size(), 40u);
    int lastStages = 0, lastSoldiers = 0, mostAtOnce = 0;
    float lastToughest = 0;
    for (std::size_t i = 0; i < manager_->GameLevels.size(); ++i) {
      SCOPED_TRACE("level " + std::to_string(i));
      engine::SceneObject* root = manager_->GameLevels[i].get();
      ASSERT_NE(root, nullptr);
      EXPECT_FALSE(root->activeSelf()) << "levels wait hidden until the manager starts";
      auto* script = root->getComponent<ForestLevelScript>();
      ASSERT_NE(script, nullptr);
      const int stages = static_cast<int>(script->LevelTriggers.size());
      ASSERT_GE(stages, 1);
      ASSERT_LE(stages, 5);
      EXPECT_GE(stages, lastStages);
      lastStages = stages;
      float toughest = 0;
      for (const auto& enemy : script->enemy) {
        ASSERT_TRUE(enemy);
        EXPECT_FALSE(enemy->activeSelf()) << "enemy templates wait hidden";
        EXPECT_NE(enemy->getComponent<EnemyHealthAnalyzerScript>(), nullptr);
        EXPECT_NE(enemy->getComponent<kits::ai::WaypointFollower>(), nullptr);
        auto* markers = enemy->getComponent<enemyNaviagtorScript>();
        ASSERT_NE(markers, nullptr);
        EXPECT_FALSE(markers->isEnabled()) << "markers start switched off";
        toughest = std::max(toughest, enemy->getComponent<kits::ai::CharacterHealth>()->MaxHealth);
      }
      EXPECT_GE(toughest, lastToughest);
      lastToughest = toughest;
      int soldiers = 0, atOnce = 0;
      for (const auto& stageObject : script->LevelTriggers) {
        ASSERT_TRUE(stageObject);
        EXPECT_FALSE(stageObject->activeSelf());
        auto* s = stageObject->getComponent<levelTriggerObjectScript>();
        ASSERT_NE(s, nullptr);
        const int slots = static_cast<int>(s->CoverAgentSetupObj.size());
        ASSERT_GE(slots, 1);
        ASSERT_LE(slots, 5) << "never more than five soldiers at once";
        EXPECT_GE(slots, atOnce) << "a level builds up to its hardest stage";
        atOnce = slots;
        soldiers += slots;
        for (const auto& slot : s->CoverAgentSetupObj) {
          EXPECT_TRUE(slot.spawnPoint);
          EXPECT_TRUE(slot.AIWpointsObject);
        }
      }
      // A new stage every ten levels shares the soldiers out more thinly; within ten levels
      // their number only grows.
      if (i % 10 != 0) {
        EXPECT_GE(soldiers, lastSoldiers);
      }
      lastSoldiers = soldiers;
      mostAtOnce = std::max(mostAtOnce, atOnce);
      if (i == 0) {
        EXPECT_EQ(stages, 1) << "a new player's first level is a single stage";
        EXPECT_EQ(soldiers, 1);
      }
    }
    EXPECT_EQ(lastStages, 4);
    EXPECT_GE(lastSoldiers, 12);
    EXPECT_EQ(mostAtOnce, 5);
    // The player's grenades and bullets must reach the body parts under one name.
    const auto* grenade = world().find("/Templates/Grenade")->getComponent<vp_Grenade>();
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(grenade->DamageMethodName, hitMessage_);
    const auto* bullet =
        world().find("/Templates/PlayerBullet")->getComponent<kits::bullet::AS_Bullet>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->DamageMethodName, hitMessage_);
    // Every gun fires that round; the thrower throws that grenade.
    for (const kits::fp::vp_FPWeaponShooter* shooter :
         world().find("/Player")->getComponentsInChildren<kits::fp::vp_FPWeaponShooter>(true)) {
      ASSERT_TRUE(shooter->ProjectilePrefab) << shooter->sceneObject()->path();
      if (dynamic_cast<const kits::fp::vp_FPWeaponThrower*>(shooter))
        EXPECT_EQ(shooter->ProjectilePrefab->getComponent<vp_Grenade>(), grenade);
      else
        EXPECT_EQ(shooter->ProjectilePrefab->getComponent<kits::bullet::AS_Bullet>(), bullet);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Winning: the complete panel, the reward in "Cash", the chapter's progress in the file.

struct WinCase {
  int chapter;
  int level;
  int progress;          // open before the level is played
  int expectedReward;    // base reward + 20 per goal met
  int expectedProgress;  // stored after completion
};

class MissionWinTest : public MissionE2ETest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(MissionWinTest, KillingEverySoldierCompletesPaysAndSaves) {
  const WinCase c = GetParam();
  const Chapter& chapter = kChapters[c.chapter];
  chooseLevel(chapter, c.level, c.progress);
  loadChapter(chapter);
  world().step();
  EXPECT_EQ(manager_->levelselectedbyPlayer, c.level);

  clearLevel(/*headShots=*/true);
  EXPECT_FALSE(shown("/Canvas/LevelCompletePanel")) << "the panel waits 3 seconds";
  runFor(3.1);

  EXPECT_TRUE(shown("/Canvas/LevelCompletePanel"));
  EXPECT_FALSE(shown("/Canvas/LevelFailPanel"));
  auto* tally =
      world().find("/Canvas/LevelCompletePanel")->getComponent<Korvane_GameLevelCompleteScript>();
  ASSERT_NE(tally, nullptr);
  EXPECT_EQ(tally->score, c.expectedReward);
  EXPECT_TRUE(shown("/Canvas/LevelCompletePanel/HeadshotsGoal/Met"));
  EXPECT_TRUE(shown("/Canvas/LevelCompletePanel/OrbsGoal/Met"));
  EXPECT_TRUE(shown("/Canvas/LevelCompletePanel/AccuracyGoal/Met"));

  // Saved at once, in the file, while the panel still counts.
  world().step();
  const Json saved = prefsFile();
  EXPECT_EQ(saved["int"]["Cash"], kStartCash + c.expectedReward);
  EXPECT_EQ(saved["int"][chapter.progressKey], c.expectedProgress);

  // The count-up reaches the reward; the menu button leaves for the menu scene.
  runFor(c.expectedReward * 0.02 + 0.1);
  EXPECT_EQ(
      world().find("/Canvas/LevelCompletePanel/RewardText")->getComponent<engine::ui::Text>()->text,
      std::to_string(c.expectedReward));
  ASSERT_TRUE(world()
                  .find("/Canvas/LevelCompletePanel/MenuButton")
                  ->getComponent<engine::ui::Button>()
                  ->click());
  world().step();
  EXPECT_EQ(world().sceneName(), "KorvaneMainMenu");
  EXPECT_EQ(engine::Prefs::getInt("Cash"), kStartCash + c.expectedReward);
}

// Rewards: chapter 0 reads the Snow table row of "SnowLevel" (never written: row 1, base
// 100); chapters 3-5 take the panel's own base (250, 300, 350). One orb and one head shot
// meet row 1's goals; the panels of chapters 3-5 ask for 3 of each.
INSTANTIATE_TEST_SUITE_P(Chapters, MissionWinTest,
                         ::testing::Values(WinCase{0, 0, 0, 140, 1},      // 1 stage, 1 scout
                                           WinCase{3, 10, 10, 290, 11},   // 2 stages x 2
                                           WinCase{4, 20, 25, 340, 25},   // a replay: no move
                                           WinCase{5, 39, 39, 390, 40}),  // 4 stages x 5
                         [](const auto& info) {
                           return caseName(info.param.chapter, info.param.level);
                         });

// ---------------------------------------------------------------------------------------
// Losing: the soldiers shoot a player who stands still; the failed panel shows and nothing
// is saved.

struct LossCase {
  int chapter;
  int level;
};

class MissionLossTest : public MissionE2ETest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(MissionLossTest, SoldiersKillAStandingPlayerAndNothingIsSaved) {
  const LossCase c = GetParam();
  const Chapter& chapter = kChapters[c.chapter];
  chooseLevel(chapter, c.level, c.level);
  loadChapter(chapter);
  world().step();
  const Json before = prefsFile();

  auto* health = world().find("/Player")->getComponent<vp_FPPlayerDamageHandler>();
  ASSERT_NE(health, nullptr);
  ASSERT_TRUE(runUntil([&] { return shown("/Canvas/LevelFailPanel"); }, 600))
      << "the player survived; health " << health->CurrentHealth;
  EXPECT_LE(health->CurrentHealth, 0);
  EXPECT_FALSE(shown("/Canvas/LevelCompletePanel"));
  EXPECT_FALSE(shown("/Canvas/EnemyCounter"));
  EXPECT_FALSE(shown("/Canvas/TouchControls"));
  for (const auto& enemy : stage()->EnemySpawn) EXPECT_FALSE(enemy->activeSelf());

  runFor(5);
  const Json after = prefsFile();
  EXPECT_EQ(after["int"]["Cash"], kStartCash);
  EXPECT_EQ(after["int"][chapter.progressKey], c.level);
  EXPECT_EQ(after, before);

  // Retry reloads the same chapter scene, which runs the same level again.
  ASSERT_TRUE(world()
                  .find("/Canvas/LevelFailPanel/RestartButton")
                  ->getComponent<engine::ui::Button>()
                  ->click());
  world().step();
  EXPECT_EQ(world().sceneName(), chapter.scene);
  manager_ = world().findObjectOfType<ForestLevelManagerScript>(true);
  world().step();
  EXPECT_EQ(manager_->levelselectedbyPlayer, c.level);
  EXPECT_TRUE(manager_->GameLevels[static_cast<std::size_t>(c.level)]->activeSelf());
  EXPECT_FALSE(shown("/Canvas/LevelFailPanel"));
}

INSTANTIATE_TEST_SUITE_P(Chapters, MissionLossTest,
                         ::testing::Values(LossCase{1, 12}, LossCase{2, 30}), [](const auto& info) {
                           return caseName(info.param.chapter, info.param.level);
                         });

// The player's own weapons in a real scene: with the view turned at the first level's scout
// and the fire control held, the pistol's rounds fly from the view, hit the scout's body
// parts and kill it.
TEST_F(MissionE2ETest, HoldingFireWithTheViewOnASoldierKillsItWithThePlayersRounds) {
  const Chapter& chapter = kChapters[0];
  chooseLevel(chapter, 0, 0);
  loadChapter(chapter);
  engine::SceneObject* player = object("/Player");
  ASSERT_NE(player, nullptr);
  auto* hub = player->getComponent<kits::fp::vp_FPPlayerEventHandler>();
  auto* view = player->getComponentInChildren<kits::fp::vp_FPCamera>(true);
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(view, nullptr);

  // The controls come on 6 s into the level and the pistol half a second later.
  ASSERT_TRUE(
      runUntil([&] { return hub->CurrentWeaponIndex() == 1 && !livingEnemies().empty(); }, 10));
  ASSERT_NE(hub->CurrentWeapon(), nullptr);
  EXPECT_EQ(hub->CurrentWeapon()->ItemName, "Pistol");
  ASSERT_EQ(hub->Weapons().size(), 3u) << "pistol, assault gun and grenade thrower";
  engine::Ref<engine::SceneObject> soldier(livingEnemies().front());
  engine::Ref<kits::ai::CharacterHealth> health(soldier->getComponent<kits::ai::CharacterHealth>());
  const int loaded = hub->CurrentWeaponAmmoCount();

  // Turns the body and the view towards the soldier's chest, as the look pad would.
  auto aim = [&] {
    const glm::vec3 eye = view->transform()->position();
    const glm::vec3 to = soldier->transform().position() + glm::vec3(0, 0.8f, 0) - eye;
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
    player->transform().setEulerAngles({0, yaw, 0});
    view->transform()->setLocalEulerAngles({pitch, 0, 0});
  };
  world().input().setButton("ShootSniper", true);
  const bool killed = runUntil(
      [&] {
        if (!soldier || !health || !health->isAlive()) return true;
        aim();
        return false;
      },
      30);
  world().input().setButton("ShootSniper", false);
  ASSERT_TRUE(killed) << "health left " << (health ? health->Health : 0);
  // Every round came out of the pistol's magazine, and at least one reached a body part.
  EXPECT_GT(Korvane_GameScoreManagerScript::BulletsFired, 0);
  EXPECT_LE(Korvane_GameScoreManagerScript::BulletsFired, loaded);
  EXPECT_GE(Korvane_GameScoreManagerScript::BodyShot + Korvane_GameScoreManagerScript::HeadShoot,
            1);
  EXPECT_EQ(hub->CurrentWeaponAmmoCount(), loaded - Korvane_GameScoreManagerScript::BulletsFired);
  EXPECT_FALSE(shown("/Canvas/LevelFailPanel"));
}

// The Controls options, through the touch controls of a real chapter: the look speed
// stored as "sensor" (0.0 the default), aim assist slowing a finger's look only over a
// soldier, and auto-fire firing only while the crosshair rests on one.
TEST_F(MissionE2ETest, LookSpeedAimAssistAndAutoFireActOnlyWhereTheyShould) {
  const Chapter& chapter = kChapters[0];
  chooseLevel(chapter, 0, 0);
  loadChapter(chapter);
  engine::SceneObject* player = object("/Player");
  auto* hub = player->getComponent<kits::fp::vp_FPPlayerEventHandler>();
  auto* view = player->getComponentInChildren<kits::fp::vp_FPCamera>(true);
  ASSERT_TRUE(
      runUntil([&] { return hub->CurrentWeaponIndex() == 1 && !livingEnemies().empty(); }, 10));
  engine::Ref<engine::SceneObject> soldier(livingEnemies().front());
  auto aim = [&](float yawOffset) {
    const glm::vec3 eye = view->transform()->position();
    const glm::vec3 to = soldier->transform().position() + glm::vec3(0, 0.8f, 0) - eye;
    const float yaw = glm::degrees(std::atan2(to.x, to.z)) + yawOffset;
    const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
    player->transform().setEulerAngles({0, yaw, 0});
    view->transform()->setLocalEulerAngles({pitch, 0, 0});
  };
  auto yaw = [&] { return player->transform().eulerAngles().y; };
  // Degrees turned over a few frames: by the named look axis, or by a finger sliding right
  // over the look pad (right half of the screen, below the weapon swipe zone).
  // The look is smoothed over frames: each turn starts from rest, and is read once it has
  // come to rest again.
  auto settle = [&](float yawOffset) {
    for (int f = 0; f < 30; ++f) {
      aim(yawOffset);
      world().step();
    }
  };
  auto turnByAxis = [&](float yawOffset) {
    settle(yawOffset);
    const float before = yaw();
    world().input().setAxis("HorizontalTouch", 0.05f);
    for (int f = 0; f < 3; ++f) world().step();
    world().input().setAxis("HorizontalTouch", 0);
    for (int f = 0; f < 30; ++f) world().step();
    return engine::math::deltaAngle(before, yaw());
  };
  auto turnByFinger = [&](float yawOffset) {
    settle(yawOffset);
    world().input().queueTouch(7, engine::TouchPhase::Began, {1500, 250});
    world().step();
    const float before = yaw();
    for (int f = 1; f <= 3; ++f) {
      world().input().queueTouch(7, engine::TouchPhase::Moved, {1500.0f + f, 250});
      world().step();
    }
    world().input().queueTouch(7, engine::TouchPhase::Ended, {1503, 250});
    for (int f = 0; f < 30; ++f) world().step();
    return engine::math::deltaAngle(before, yaw());
  };

  const float byDefault = turnByAxis(20);
  ASSERT_GT(byDefault, 0.1f);
  engine::Prefs::setFloat("sensor", 1.0f);
  EXPECT_NEAR(turnByAxis(20) / byDefault, 2, 0.05) << "the slider at its top: twice as fast";
  engine::Prefs::setFloat("sensor", 0.0f);
  EXPECT_NEAR(turnByAxis(20) / byDefault, 1, 0.01) << "0.0 is the default speed";

  // Aim assist (0.5 by default) slows a finger over the soldier, not beside it, and leaves
  // the named axes (the desktop mouse) alone.
  const float fingerBeside = turnByFinger(20);
  const float fingerOver = turnByFinger(0);
  ASSERT_GT(fingerBeside, 0.05f);
  EXPECT_NEAR(fingerOver / fingerBeside, 1 - ControlOptions::kMostAimSlowdown * 0.5f, 0.05);
  EXPECT_NEAR(turnByAxis(0) / byDefault, 1, 0.01);
  engine::Prefs::setFloat("aimAssist", 0.0f);
  EXPECT_NEAR(turnByFinger(0) / fingerBeside, 1, 0.05) << "switched off";

  // Auto-fire: off by default; on, it fires only with the crosshair on the soldier.
  const int fired = Korvane_GameScoreManagerScript::BulletsFired;
  aim(0);
  runFor(0.5);
  EXPECT_EQ(Korvane_GameScoreManagerScript::BulletsFired, fired) << "off by default";
  engine::Prefs::setInt("autoFire", 1);
  const bool firedBeside = runUntil(
      [&] {
        aim(30);
        return Korvane_GameScoreManagerScript::BulletsFired > fired;
      },
      0.5);
  EXPECT_FALSE(firedBeside) << "nothing fires at an empty view";
  EXPECT_TRUE(runUntil(
      [&] {
        aim(0);
        return Korvane_GameScoreManagerScript::BulletsFired > fired;
      },
      1))
      << "the crosshair on the soldier fires";
}

// The layout options, through screen touches on a real chapter's controls: the floating
// stick follows the first touch of the left thumb and is drawn at its size there, and the
// left-handed layout puts the same buttons, and the weapon swipe zone, under the mirrored
// places.
TEST_F(MissionE2ETest, AFloatingStickFollowsTheThumbAndTheLeftHandedLayoutHitsTheSameButtons) {
  using kits::touch::TouchControls;
  const Chapter& chapter = kChapters[0];
  struct Case {
    bool floating, leftHanded;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.floating ? "floating stick" : "left-handed");
    chooseLevel(chapter, 0, 0);
    engine::Prefs::setInt("floatingStick", c.floating ? 1 : 0);
    engine::Prefs::setInt("leftHanded", c.leftHanded ? 1 : 0);
    loadChapter(chapter);
    ASSERT_TRUE(runUntil([&] { return shown("/Canvas/TouchControls"); }, 10));
    auto touch = [&](int finger, engine::TouchPhase phase, glm::vec2 at) {
      world().input().queueTouch(finger, phase, at);
      world().step();
    };
    if (c.floating) {
      auto* stick = object("/Canvas/TouchControls/MoveStick")->getComponent<engine::ui::UiRect>();
      const engine::ui::UiRect::Rect rest = stick->screenRect();
      EXPECT_EQ(rest.size, glm::vec2(380, 380));
      // Far from the stick's drawn place, in the lower left: the stick centres there.
      touch(3, engine::TouchPhase::Began, {700, 500});
      // Drawn at its own size under the thumb, not stretched over the landing area.
      const engine::ui::UiRect::Rect held = stick->screenRect();
      EXPECT_EQ(held.size, glm::vec2(380, 380));
      EXPECT_NEAR(held.min.x + 190, 700, 0.5);
      EXPECT_NEAR(held.min.y + 190, 500, 0.5);
      touch(3, engine::TouchPhase::Moved, {850, 500});
      EXPECT_NEAR(TouchControls::axis(world(), "JoystickHorizontal"), 1, 0.01);
      EXPECT_NEAR(TouchControls::axis(world(), "JoystickVertical"), 0, 0.01);
      touch(3, engine::TouchPhase::Ended, {850, 500});
      EXPECT_EQ(stick->screenRect().min, rest.min) << "the lifted stick is back at rest";
      touch(4, engine::TouchPhase::Began, {200, 150});
      touch(4, engine::TouchPhase::Moved, {200, 75});
      EXPECT_NEAR(TouchControls::axis(world(), "JoystickVertical"), -0.5, 0.01)
          << "a new thumb, a new centre";
      touch(4, engine::TouchPhase::Ended, {200, 75});
    } else {
      // The fire button sits 220 px from the right edge; mirrored, from the left one.
      touch(5, engine::TouchPhase::Began, {220, 230});
      EXPECT_TRUE(TouchControls::button(world(), "ShootSniper"));
      touch(5, engine::TouchPhase::Ended, {220, 230});
      touch(6, engine::TouchPhase::Began, {1920 - 220, 230});
      EXPECT_FALSE(TouchControls::button(world(), "ShootSniper")) << "nothing left there";
      touch(6, engine::TouchPhase::Ended, {1920 - 220, 230});
      // The stick, 260 px from the left edge, is now 260 px from the right one.
      touch(7, engine::TouchPhase::Began, {1920 - 260 + 75, 260});
      EXPECT_NEAR(TouchControls::axis(world(), "JoystickHorizontal"), 0.5, 0.01);
      touch(7, engine::TouchPhase::Ended, {1920 - 260 + 75, 260});
      // The weapon swipe zone, in the upper right, is now in the upper left.
      auto* swipe = object("/Canvas/TouchControls")->getComponent<GunSwipeTouchScript>();
      ASSERT_NE(swipe, nullptr);
      auto swipeLeft = [&](int finger, float fromX) {
        touch(finger, engine::TouchPhase::Began, {fromX, 950});
        touch(finger, engine::TouchPhase::Moved, {fromX - 250, 950});
        touch(finger, engine::TouchPhase::Ended, {fromX - 250, 950});
      };
      const int before = swipe->counter;
      swipeLeft(8, 1800);
      EXPECT_EQ(swipe->counter, before) << "the right-handed zone still switches";
      swipeLeft(9, 550);
      EXPECT_NE(swipe->counter, before) << "a swipe in the mirrored zone does not switch";
    }
  }
}

// The same seed plays the same fight: the player dies in the same frame after the load.
// What the HUD shows a player: the chapter's name and the level counted from 1, the weapon's
// name as the shop shows it, the health as a whole number with a full bar, and an ammunition
// read-out that is either hidden or shows the counts of the weapon in hand.
TEST_F(MissionE2ETest, TheHudShowsDisplayNamesAndTheRealFigures) {
  struct Case {
    int chapter, level;
    const char* title;
  };
  for (const Case& c : {Case{0, 2, "Rain \u00b7 Level 3"}, Case{4, 0, "Sci-Fi \u00b7 Level 1"},
                        Case{5, 39, "Deathmatch \u00b7 Level 40"}}) {
    chooseLevel(kChapters[c.chapter], c.level, c.level);
    loadChapter(kChapters[c.chapter]);
    world().step();
    EXPECT_EQ(object("/Canvas/HUD/ObjectiveHint")->getComponent<engine::ui::Text>()->text, c.title);
    EXPECT_EQ(object("/Canvas/TouchControls/WeaponPictures/Pistol_MP-5")
                  ->getComponent<engine::ui::Text>()
                  ->text,
              "MP-5");
    EXPECT_EQ(object("/Canvas/HUD/HealthText")->getComponent<engine::ui::Text>()->text, "100");
    engine::SceneObject* ammo = object("/Canvas/HUD/AmmoText");
    auto* hub = object("/Player")->getComponent<kits::fp::vp_FPPlayerEventHandler>();
    bool seen = false;
    for (int frame = 0; frame < 60 * 10; ++frame) {
      world().step();
      if (!ammo->activeInHierarchy()) continue;
      seen = true;
      const std::string counts = std::to_string(hub->CurrentWeaponAmmoCount()) + " / ";
      ASSERT_EQ(ammo->getComponent<engine::ui::Text>()->text.rfind(counts, 0), 0u)
          << kChapters[c.chapter].scene << " frame " << frame;
    }
    EXPECT_TRUE(seen) << kChapters[c.chapter].scene << ": the read-out never showed";
  }
}

TEST_F(MissionE2ETest, ARunIsRepeatableFromItsSeed) {
  auto play = [&] {
    const Chapter& chapter = kChapters[2];
    chooseLevel(chapter, 30, 30);
    loadChapter(chapter);
    const std::uint64_t startFrame = world().frameCount();
    EXPECT_TRUE(runUntil([&] { return shown("/Canvas/LevelFailPanel"); }, 600));
    return world().frameCount() - startFrame;
  };
  const std::uint64_t first = play();
  world().random().seed(20240611);
  const std::uint64_t second = play();
  EXPECT_EQ(first, second);
}

// The pause control stops game time and hides the fight; resume brings both back; the menu
// control leaves with the time scale back at 1.
TEST_F(MissionE2ETest, PauseResumeAndMenuButtonsReachTheManager) {
  const Chapter& chapter = kChapters[0];
  chooseLevel(chapter, 10, 10);
  loadChapter(chapter);
  runFor(6.5);
  ASSERT_NE(stage(), nullptr);
  auto click = [&](const std::string& path) {
    engine::SceneObject* g = object(path);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->getComponent<engine::ui::Button>()->click()) << path;
  };

  click("/Canvas/HUD/PauseButton");
  EXPECT_EQ(world().timeScale(), 0);
  EXPECT_TRUE(shown("/Canvas/PausePanel"));
  EXPECT_FALSE(shown("/Canvas/EnemyCounter"));
  for (const auto& enemy : stage()->EnemySpawn) EXPECT_FALSE(enemy->activeSelf());
  runFor(2);
  EXPECT_EQ(world().timeScale(), 0) << "the pause holds";

  click("/Canvas/PausePanel/ResumeButton");
  EXPECT_EQ(world().timeScale(), 1);
  EXPECT_FALSE(shown("/Canvas/PausePanel"));
  EXPECT_TRUE(shown("/Canvas/EnemyCounter"));
  EXPECT_TRUE(shown("/Canvas/TouchControls"));
  for (const auto& enemy : stage()->EnemySpawn) EXPECT_TRUE(enemy->activeSelf());

  click("/Canvas/HUD/PauseButton");
  click("/Canvas/PausePanel/MenuButton");
  EXPECT_EQ(world().timeScale(), 1);
  world().step();
  EXPECT_EQ(world().sceneName(), "KorvaneMainMenu");
  EXPECT_EQ(AdvertisingWrapper::interstitialRequests().size(), 1u);
}

}  // namespace
