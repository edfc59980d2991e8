/*
 * Tests how a hit on the player travels from the damage handler to what shows it: flash filter,
 * health text, HUD figure and bar, camera shake, death report and input lock. PlayerRig builds a
 * player in a new world and records the HeadImpact and HUDDamageFlash messages of its hub; the
 * tests then hit the handler directly, by the "Damage" message or with a shot. Stored preferences
 * outlive a world, so the fixture wipes them around every test, and a blood colour must be stored
 * before the rig is built because the handler takes its preset at creation. The last tests cover
 * the toggles that store that colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/HealthFigure.h"
#include "game/combat/PlayerHealthDisplay.h"
#include "game/combat/blood_Effects.h"
#include "game/combat/vp_FPPlayerDamageHandler.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/mission/ForestLevelScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "kits/ai/Projectile.h"
#include "kits/effects/ScreenColorFilter.h"
#include "kits/fp/vp_DamageInfo.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPInput.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"

// A level manager that only counts the deaths reported to it.
class CombatTestDeathCounter : public ForestLevelManagerScript {
 public:
  // The death report arrives by the operation name "PlayerKilled", not by a virtual call, so this
  // string is what leads it to countDeath. If it differed, deaths would stay at 0.
  static void describe(engine::TypeInfo<CombatTestDeathCounter>& t) {
    t.operation("PlayerKilled", &CombatTestDeathCounter::countDeath);
  }
  void countDeath() { ++deaths; }
  int deaths = 0;

 protected:
  // Replaces the manager's start-up with nothing, because the rig gives this manager neither
  // levels nor a fail panel.
  void started() override {}
};
KORVANE_REGISTER(CombatTestDeathCounter)

namespace {

using engine::Color;
using engine::Prefs;
using engine::SceneObject;
using kits::fp::vp_DamageInfo;

// The colour the filter has before the handler exists. Finding it afterwards means that the
// handler left the tint alone.
constexpr Color kSceneGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.9215686f, 0.01568628f, 1};

// The Mission player: hub and damage handler on the root, the camera 1.6 up looking along
// +Z; a flash filter (grey, off, as the scene sets it), a health text and a level manager.
struct PlayerRig {
  // Order matters here: the player stays inactive until filter, text, manager and camera are in
  // place, so that its components start with them. The recorders are added after activation and
  // therefore miss anything sent during start-up. Both lambdas hold this, so the rig must not be
  // moved or copied while the world runs. Without a manager, GLMS is null.
  explicit PlayerRig(engine::World& world, bool withManager = true) {
    filter = world.createObject("Flash")->addComponent<kits::effects::ScreenColorFilter>();
    filter->color = kSceneGrey;
    filter->setEnabled(false);
    text = world.createObject("HealthText")->addComponent<engine::ui::Text>();
    if (withManager)
      manager = world.createObject("Manager")->addComponent<CombatTestDeathCounter>();
    player = world.createObjectInactive("Player");
    hub = player->addComponent<kits::fp::vp_FPPlayerEventHandler>();
    handler = player->addComponent<vp_FPPlayerDamageHandler>();
    handler->effects = filter;
    handler->txt = text;
    handler->GLMS = manager;
    SceneObject* cam = world.createObjectInactive("Camera", &player->transform());
    cam->transform().setLocalPosition({0, 1.6f, 0});
    cam->addComponent<kits::fp::vp_FPCamera>();
    world.activateNew(*player);
    hub->HeadImpact.Add(this, [this](float v) { impacts.push_back(v); });
    // A null pointer means that the flash is cleared and is kept as an empty optional. A real hit
    // is copied, so the record stays valid after the call.
    hub->HUDDamageFlash.Add(this, [this](const vp_DamageInfo* d) {
      flashes.push_back(d ? std::optional<vp_DamageInfo>(*d) : std::nullopt);
    });
  }

  kits::effects::ScreenColorFilter* filter = nullptr;
  engine::ui::Text* text = nullptr;
  CombatTestDeathCounter* manager = nullptr;
  SceneObject* player = nullptr;
  kits::fp::vp_FPPlayerEventHandler* hub = nullptr;
  vp_FPPlayerDamageHandler* handler = nullptr;
  // Signed strengths in the order sent: negative for a source on the right, positive for one on
  // the left.
  std::vector<float> impacts;
  std::vector<std::optional<vp_DamageInfo>> flashes;  // none: cleared
};

void expectColor(const Color& actual, const Color& expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
  EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
  EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
  EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

class PlayerDamage : public ::testing::Test {
 protected:
  // Wiping before as well as after keeps a test from inheriting a colour that something earlier
  // left stored.
  void SetUp() override { Prefs::deleteAll(); }
  void TearDown() override { Prefs::deleteAll(); }
};

struct TintCase {
  std::optional<int> stored;  // none: never stored
  Color preset;               // when the handler is created
  Color flash;                // at each damage
};

// Preset and flash are swapped for the first two values: stored 0 gives blue at creation and red
// on a hit, stored 1 the reverse. A missing value acts like 0. The values 4 and -1 select no
// colour, so the scene's grey survives both steps, yet the filter is still switched on.
TEST_F(PlayerDamage, FlashTintFollowsTheStoredBloodColour) {
  const std::vector<TintCase> cases = {
      {std::nullopt, kBlue, kRed},  {0, kBlue, kRed},      {1, kRed, kBlue},
      {2, kGreen, kGreen},          {3, kYellow, kYellow}, {4, kSceneGrey, kSceneGrey},
      {-1, kSceneGrey, kSceneGrey},
  };
  for (const TintCase& c : cases) {
    // Keeps the cases independent of their order: a never-stored case placed after a stored one
    // would otherwise see the old value.
    Prefs::deleteAll();
    if (c.stored) Prefs::setInt("blood_color", *c.stored);
    const std::string what = c.stored ? std::to_string(*c.stored) : "never stored";
    engine::World world;
    PlayerRig rig(world);
    expectColor(rig.filter->color, c.preset, what + " preset");
    rig.handler->Damage(5.0f);
    expectColor(rig.filter->color, c.flash, what + " flash");
    EXPECT_TRUE(rig.filter->isEnabled()) << what << ": the flash shows whatever the colour";
  }
}

// The hits fall at 0 s and 0.2 s. At 0.25 s the filter is on; at 0.31 s the first pulse has
// switched it off, although the second hit is only 0.11 s old. A later hit therefore does not
// prolong the flash, and the end of its own pulse must not switch the filter on again.
TEST_F(PlayerDamage, EachFlashSwitchesTheFilterOffWhenItsOwnPulseEnds) {
  engine::World world;
  PlayerRig rig(world);
  rig.handler->Damage(5.0f);
  world.runFor(0.2);
  rig.handler->Damage(5.0f);
  world.runFor(0.05);
  EXPECT_TRUE(rig.filter->isEnabled());
  world.runFor(0.06);  // 0.31 s: the first pulse is over
  EXPECT_FALSE(rig.filter->isEnabled());
  world.runFor(0.15);  // the second pulse ends too and leaves it off
  EXPECT_FALSE(rig.filter->isEnabled());
}

// Rounding up keeps a living player from reading 0: 0.0001 shows 1. A plain ceiling would not
// pass, because 84.00002, the kind of float residue that subtracting hits leaves, must show 84 and
// not 85, while 83.5 does go up to 84. Zero, negative values and NaN all show 0.
TEST(HealthFigure, AWholeNumberRoundedUpWhileThePlayerLives) {
  const std::pair<float, const char*> cases[] = {
      {100, "100"},   {84.00002f, "84"}, {83.5f, "84"}, {0.8000228f, "1"},
      {0.0001f, "1"}, {0, "0"},          {-12.5f, "0"}, {std::nanf(""), "0"},
  };
  for (const auto& [health, shown] : cases) EXPECT_EQ(healthFigure(health), shown) << health;
}

// The HUD's figure and bar follow the damage handler in the frame of each hit: the figure
// as a whole number, the bar's fill (its drawn width) health over maximum health.
TEST_F(PlayerDamage, TheHudFigureAndBarFollowHealthAtOnce) {
  engine::World world;
  PlayerRig rig(world);
  SceneObject* hud = world.createObject("HealthDisplay");
  auto* figure = hud->addComponent<engine::ui::Text>();
  auto* bar = world.createObject("HealthBar")->addComponent<engine::ui::Image>();
  auto* display = hud->addComponent<PlayerHealthDisplay>();
  display->Player = rig.handler;
  display->Figure = figure;
  display->Bar = bar;
  // Lets the display run once before the first check, which looks at untouched health.
  world.step();
  struct Step {
    float hit;
    const char* shown;
    float fill;
  };
  // The hits add up: 100 - 15.99998 leaves 84.00002, shown as 84 with a fill of 0.84; taking off
  // 83.2 leaves about 0.8, shown as 1 with a fill of 0.008. The last hit of 1 exceeds what is
  // left, so figure and bar both end at zero.
  const Step steps[] = {
      {0, "100", 1}, {15.99998f, "84", 0.8400002f}, {83.2f, "1", 0.0080002f}, {1, "0", 0}};
  for (const Step& step : steps) {
    if (step.hit > 0) rig.handler->Damage(step.hit);
    // The display picks the health up during a world step, so one frame has to pass between hit
    // and check.
    world.step();
    EXPECT_EQ(figure->text, step.shown) << "after a hit of " << step.hit;
    EXPECT_NEAR(bar->fillAmount(), step.fill, 1e-4) << "after a hit of " << step.hit;
  }
}

TEST_F(PlayerDamage, ReadOutShowsTheHealthBeforeEachHit) {
  engine::World world;
  PlayerRig rig(world);
  std::vector<std::string> shown;
  for (float hit : {10.0f, 12.5f, 20.0f}) {
    rig.player->sendByName("Damage", hit);
    shown.push_back(rig.text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "90", "78"}));
  EXPECT_FLOAT_EQ(rig.hub->Health(), 57.5f);
}

// Disabling the handler does not stop calls from reaching it: the flash and the text still react,
// while health, shake, death report and input lock stay untouched. Both forms of a hit are tried,
// by amount and by vp_DamageInfo, because each has to respect the disabled state.
TEST_F(PlayerDamage, DisabledHandlerFlashesAndShowsButTakesNoDamage) {
  engine::World world;
  PlayerRig rig(world);
  rig.handler->setEnabled(false);
  rig.player->sendByName("Damage", 30.0f);
  EXPECT_TRUE(rig.filter->isEnabled());
  EXPECT_EQ(rig.text->text, "100");
  EXPECT_FLOAT_EQ(rig.hub->Health(), 100);
  EXPECT_TRUE(rig.impacts.empty());
  rig.handler->Damage(vp_DamageInfo(30, nullptr));
  EXPECT_FLOAT_EQ(rig.hub->Health(), 100);

  // Neither hit form shakes the view or reports a death, and a death leaves the controls on.
  SceneObject* enemy = world.createObject("Enemy");
  // At 90 degrees to the side the angle is far past the range that weakens a shake, so an empty
  // list here is not just a weak impact.
  enemy->transform().setPosition({20, 3, 0});
  rig.handler->Damage(vp_DamageInfo(30, enemy));
  EXPECT_TRUE(rig.impacts.empty()) << "a hit from a source shakes nothing";
  // Set by hand, since hits cannot bring a disabled handler to zero.
  rig.handler->CurrentHealth = 0;
  rig.handler->Damage(vp_DamageInfo(30, nullptr));
  EXPECT_EQ(rig.manager->deaths, 0) << "a disabled handler reports no death";
  rig.handler->Die();
  EXPECT_TRUE(rig.hub->AllowGameplayInput) << "a disabled handler leaves the controls on";
}

TEST_F(PlayerDamage, EnemyShotInDamageModeReachesTheHandler) {
  engine::World world;
  PlayerRig rig(world);
  auto* shot = world.createObject("Shot")->addComponent<kits::ai::Projectile>();
  shot->Damage = 15;
  shot->launch({0, 0, 1}, 0, rig.player);
  // The projectile destroys itself on delivery, which leaves the raw pointer dangling. The Ref
  // turns false instead and can be tested after the step.
  engine::Ref<kits::ai::Projectile> inFlight(shot);
  world.step();
  EXPECT_FALSE(inFlight) << "delivered and removed";
  EXPECT_FLOAT_EQ(rig.hub->Health(), 85);
}

struct ShakeCase {
  float degrees;  // where the source lies, clockwise seen from above (positive: right)
  float weight;
  float impact;  // for 10 damage at the default 0.02 per point
};

// The expected weights follow 0.033 per degree, capped at 1: 15 degrees gives 0.495, 29 gives
// 0.957, and 45 would give 1.485 and is cut to 1. The impact is damage times 0.02 times weight,
// with the sign turned against the side: 10 * 0.02 * 0.495 = 0.099, negative for a source on the
// right.
TEST_F(PlayerDamage, SourceToTheSideShakesByItsAngle) {
  const std::vector<ShakeCase> cases = {
      {15, 0.495f, -0.099f}, {-15, 0.495f, 0.099f}, {45, 1, -0.2f},
      {-90, 1, 0.2f},        {0, 0, -0.0f},         {29, 0.957f, -0.1914f},
  };
  for (const ShakeCase& c : cases) {
    engine::World world;
    PlayerRig rig(world);
    const float rad = glm::radians(c.degrees);
    SceneObject* enemy = world.createObject("Enemy");
    // Sine on X and cosine on Z put 0 degrees straight ahead along +Z and positive angles to the
    // right. The height of 3 must not change the measured angle.
    enemy->transform().setPosition({20 * std::sin(rad), 3, 20 * std::cos(rad)});
    rig.handler->Damage(vp_DamageInfo(10, enemy));
    EXPECT_NEAR(rig.handler->m_DamageAngle, c.degrees, 1e-3f) << c.degrees;
    EXPECT_NEAR(rig.handler->m_DamageAngleFactor, c.weight, 1e-5f) << c.degrees;
    // A source straight ahead still sends one impact, with the value zero.
    ASSERT_EQ(rig.impacts.size(), 1u) << c.degrees;
    EXPECT_NEAR(rig.impacts[0], c.impact, 1e-5f) << c.degrees;
  }
}

// A vp_DamageInfo without a source has no side to shake from and sends no impact. The amount form
// picks a random side instead, so only the size can be checked: 1 damage * 0.02 = 0.02.
TEST_F(PlayerDamage, WithoutSourceOnlyTheAmountFormShakesWithARandomSide) {
  engine::World world;
  PlayerRig rig(world);
  rig.handler->Damage(vp_DamageInfo(10, nullptr));
  EXPECT_TRUE(rig.impacts.empty());
  for (int i = 0; i < 8; ++i) rig.handler->Damage(1.0f);
  ASSERT_EQ(rig.impacts.size(), 8u);
  for (float v : rig.impacts) EXPECT_FLOAT_EQ(std::abs(v), 0.02f);
  // One hit by info and eight by amount: both forms flash, even where no shake is sent.
  ASSERT_EQ(rig.flashes.size(), 9u);
  ASSERT_TRUE(rig.flashes.back());
  EXPECT_EQ(rig.flashes.back()->Source.get(), nullptr);
  EXPECT_FLOAT_EQ(rig.flashes.back()->Damage, 1);
}

// Two hits of 60 pass the full health of 100, so the second one kills. Further hits in either form
// must not report again, because the manager would count one death several times. Reset ends the
// dead state, gives the controls back and allows a new report.
TEST_F(PlayerDamage, DeathIsReportedOnceAndInputStaysOffUntilReset) {
  engine::World world;
  PlayerRig rig(world);
  rig.handler->Damage(60.0f);
  EXPECT_EQ(rig.manager->deaths, 0);
  rig.handler->Damage(60.0f);
  EXPECT_EQ(rig.manager->deaths, 1);
  EXPECT_TRUE(rig.hub->Dead.Active());
  EXPECT_FALSE(rig.hub->AllowGameplayInput);
  for (int i = 0; i < 3; ++i) {
    rig.player->sendByName("Damage", 10.0f);
    rig.handler->Damage(vp_DamageInfo(10, nullptr));
  }
  EXPECT_EQ(rig.manager->deaths, 1) << "hits on the dead player report nothing more";

  // Emptied so that the count below covers just what Reset sends, a single message with a null
  // pointer.
  rig.flashes.clear();
  rig.handler->Reset();
  EXPECT_TRUE(rig.hub->AllowGameplayInput);
  EXPECT_FALSE(rig.hub->Dead.Active());
  ASSERT_EQ(rig.flashes.size(), 1u);
  EXPECT_FALSE(rig.flashes[0]) << "flash cleared";
  rig.handler->Damage(100.0f);
  EXPECT_EQ(rig.manager->deaths, 2) << "a new life, a new death";
}

// A null GLMS drops the report alone; the dead state and the input lock do not depend on it.
TEST_F(PlayerDamage, WithoutLevelManagerDeathReportsNothing) {
  engine::World world;
  PlayerRig rig(world, false);
  rig.handler->Damage(150.0f);
  EXPECT_TRUE(rig.hub->Dead.Active());
  EXPECT_FALSE(rig.hub->AllowGameplayInput);
}

// The handler touches the time scale only after death. One frame moves it from 0.2 to somewhere
// below 0.25, which shows a gradual return and not a jump, and a long run must end at exactly 1.
TEST_F(PlayerDamage, DeathFadesSlowMotionBackToNormalSpeed) {
  engine::World world;
  PlayerRig rig(world);
  world.setTimeScale(0.2f);
  world.runFrames(30);
  EXPECT_FLOAT_EQ(world.timeScale(), 0.2f) << "alive: the handler leaves the scale alone";
  rig.handler->Damage(100.0f);
  world.step();
  const float afterOne = world.timeScale();
  EXPECT_GT(afterOne, 0.2f);
  EXPECT_LT(afterOne, 0.25f);
  world.runFor(30);
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

TEST_F(PlayerDamage, CrouchingRefreshesTheCollidersTheControllerPassesThrough) {
  engine::World world;
  PlayerRig rig(world);
  // Colliders added after creation are not the handler's: only these two count.
  EXPECT_TRUE(rig.handler->controllerIgnores().empty()) << "no controller yet";
  SceneObject* body = world.createObject("Body", &rig.player->transform());
  auto* controller = body->addComponent<engine::CharacterController>();
  // Drops whatever the handler gathered at creation, so the counts below depend on head and legs
  // alone.
  rig.handler->m_Colliders.clear();
  auto* head =
      world.createObject("Head", &rig.player->transform())->addComponent<engine::BoxCollider>();
  auto* legs =
      world.createObject("Legs", &rig.player->transform())->addComponent<engine::BoxCollider>();
  legs->setEnabled(false);
  rig.handler->m_Colliders = {head, legs};
  // Starting to crouch rebuilds the ignore list from m_Colliders and skips the disabled legs,
  // which leaves head.
  rig.hub->Crouch.TryStart();
  ASSERT_EQ(rig.handler->controllerIgnores().size(), 1u);
  EXPECT_EQ(rig.handler->controllerIgnores()[0].get(), head);
  // With legs enabled, a refresh would now list two colliders. The count staying at 1 shows that a
  // disabled controller stops the refresh.
  controller->setEnabled(false);
  legs->setEnabled(true);
  rig.hub->Crouch.TryStop();
  EXPECT_EQ(rig.handler->controllerIgnores().size(), 1u) << "a disabled controller is left alone";
}

// The real mission: the player's death fails the running level.
TEST_F(PlayerDamage, DeathFailsTheRunningLevel) {
  engine::World world;
  // Built without the counting manager, because the real one takes its place in GLMS further down.
  PlayerRig rig(world, false);
  auto* input = rig.player->addComponent<kits::fp::vp_FPInput>();
  SceneObject* failPanel = world.createObject("LevelFail");
  failPanel->setActive(false);
  // Level, stage and manager are wired while inactive, so their references are set by the time
  // activateNew lets them start. The level is finished before the manager that lists it.
  SceneObject* levelRoot = world.createObjectInactive("Level0");
  levelRoot->setActive(false);
  auto* level = levelRoot->addComponent<ForestLevelScript>();
  SceneObject* stage = world.createObjectInactive("Stage1", &levelRoot->transform());
  stage->setActive(false);
  stage->addComponent<levelTriggerObjectScript>();
  level->PlayerObject = rig.player;
  level->LevelTriggers = {stage};
  world.activateNew(*levelRoot);
  SceneObject* managerObject = world.createObjectInactive("Manager");
  auto* manager = managerObject->addComponent<ForestLevelManagerScript>();
  manager->GameLevels = {levelRoot};
  manager->LevelFail = failPanel;
  world.activateNew(*managerObject);
  rig.handler->GLMS = manager;

  world.runFor(1.1);  // the first stage is running
  // One message of 100 kills at once. The death passes from the handler through GLMS to the
  // manager, which ends with the fail panel shown and the player's input component disabled.
  rig.player->sendByName("Damage", 100.0f);
  EXPECT_TRUE(failPanel->activeSelf());
  EXPECT_FALSE(input->isEnabled());
}

// Sets up the colour panel without a player. A test stores its preference first, then calls build,
// and activates the panel last, since opening is the moment when the stored choice is shown.
class BloodColourToggles : public PlayerDamage {
 protected:
  // Four toggles bound to effectfUN, the panel hidden until `open`.
  void build(std::vector<bool> sceneStates) {
    panel = world.createObjectInactive("BloodPanel");
    effects = panel->addComponent<blood_Effects>();
    for (std::size_t i = 0; i < sceneStates.size(); ++i) {
      auto* t = world.createObjectInactive("Toggle" + std::to_string(i), &panel->transform())
                    ->addComponent<engine::ui::Toggle>();
      // The scene's state is set silently and before the listener is attached, so building the
      // panel cannot write the preference.
      t->setIsOnWithoutNotify(sceneStates[i]);
      t->listeners.push_back([this](bool on) { effects->effectfUN(on ? 1 : 0); });
      effects->blood_color.emplace_back(t);
    }
  }
  std::vector<bool> states() const {
    std::vector<bool> out;
    for (const auto& t : effects->blood_color) out.push_back(t->isOn());
    return out;
  }

  engine::World world;
  SceneObject* panel = nullptr;
  blood_Effects* effects = nullptr;
};

// The scene has toggles 0 and 3 on, and opening must replace that with the stored 2. The toggles
// call effectfUN when they change, so a careless update could store a half-finished state; the
// second check guards against that.
TEST_F(BloodColourToggles, OpeningShowsTheStoredChoiceWithoutChangingIt) {
  Prefs::setInt("blood_color", 2);
  build({true, false, false, true});
  world.activateNew(*panel);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(Prefs::getInt("blood_color"), 2);
}

// The toggles do not exclude one another: switching 3 on leaves 0 on, and the highest index wins,
// so 3 is stored. Switching 3 off leaves 0 as the one still on and stores 0; switching that off
// too finds none on and writes nothing.
TEST_F(BloodColourToggles, NeverStoredShowsRedAndAChangeStoresTheLastToggleOn) {
  build({false, false, false, false});
  world.activateNew(*panel);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false}));
  effects->blood_color[3]->setIsOn(true);
  EXPECT_EQ(Prefs::getInt("blood_color"), 3) << "toggles 0 and 3 on: the last wins";
  effects->blood_color[3]->setIsOn(false);
  effects->blood_color[0]->setIsOn(false);
  EXPECT_EQ(Prefs::getInt("blood_color"), 0) << "none on: the stored value stays";
}

}  // namespace
