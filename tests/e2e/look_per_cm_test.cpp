// The look pad turns the view by the look speed's degrees for each centimetre a finger
// travels, whatever the screen: real touches on the real look pads of a Mission chapter and of
// both Hunting kinds, on a 160 and a 460 pixels-per-inch phone of different pixel sizes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/Session.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/combat/ControlOptions.h"
#include "game/state/GameConstants.h"
#include "tests/support/ShippedScenes.h"
#include "tests/support/TempFolder.h"

namespace {

struct Phone {
  const char* name;
  glm::ivec2 pixels;
  float pixelsPerInch;
};
const Phone kPhones[] = {{"160 ppi 1280x800", {1280, 800}, 160},
                         {"460 ppi 2400x1080", {2400, 1080}, 460}};

struct Rig {
  const char* name;
  const char* body;  // the object whose yaw is the view's
  const char* lookPad;
};

class LookPerCm : public ::testing::Test {
 protected:
  void SetUp() override {
    app::AppOptions options = korvane_test::shippedSceneOptions(dir_);
    options.seed = 7;
    session_ = std::make_unique<app::Session>(options, out_, err_);
    ASSERT_TRUE(session_->start(app::PrefsAccess::ReadWrite)) << err_.str();
    engine::Prefs::setInt("FirstTime", 1);
    engine::Prefs::setInt("hintsShown", 1);
    // Aim assist would slow the look over a soldier that walks into the view.
    engine::Prefs::setFloat(ControlOptions::kAimAssistKey, 0);
  }
  void TearDown() override {
    if (session_) session_->finish();
  }
  engine::World& world() { return session_->world(); }

  void usePhone(const Phone& phone) {
    const glm::vec2 screen = engine::render::logicalScreenFor(phone.pixels);
    world().setScreenSize(screen);
    world().setPixelsPerInch(
        engine::Screen::pixelsPerInchFor(phone.pixelsPerInch, glm::vec2(phone.pixels), screen, 96));
  }
  float yaw(const Rig& rig) { return world().find(rig.body)->transform().eulerAngles().y; }
  // Frames pass until the rig's view answers the look axis (the level's opening is over).
  bool waitForLook(const Rig& rig) {
    for (int tries = 0; tries < 60; ++tries) {
      engine::SceneObject* body = world().find(rig.body);
      if (body && body->activeInHierarchy()) {
        const float before = yaw(rig);
        world().input().setAxis("HorizontalTouch", 0.05f);
        world().step();
        world().input().setAxis("HorizontalTouch", 0);
        for (int f = 0; f < 30; ++f) world().step();
        if (engine::math::deltaAngle(before, yaw(rig)) > 0.01f) return true;
      }
      world().runFor(0.5);
    }
    return false;
  }
  // Degrees the view turns for a finger sliding `cm` to the right over the look pad in a few
  // frames, read once the smoothed look has come to rest.
  float turnForCm(const Rig& rig, float cm) {
    const engine::ui::UiRect::Rect pad =
        world().find(rig.lookPad)->getComponent<engine::ui::UiRect>()->screenRect();
    const float travel = cm / 2.54f * world().pixelsPerInch();
    EXPECT_LT(travel, pad.size.x * 0.6f) << "the slide leaves the pad";
    const glm::vec2 from = pad.min + pad.size * glm::vec2(0.2f, 0.3f);
    engine::Input& input = world().input();
    input.queueTouch(7, engine::TouchPhase::Began, from);
    world().step();
    const float before = yaw(rig);
    constexpr int kSteps = 4;
    for (int f = 1; f <= kSteps; ++f) {
      input.queueTouch(7, engine::TouchPhase::Moved, from + glm::vec2(travel * f / kSteps, 0));
      world().step();
    }
    input.queueTouch(7, engine::TouchPhase::Ended, from + glm::vec2(travel, 0));
    for (int f = 0; f < 30; ++f) world().step();
    return engine::math::deltaAngle(before, yaw(rig));
  }
  // The turn for 1 cm on each phone, in the rig loaded by `load`.
  void expectDegreesPerCm(const Rig& rig, const std::function<void()>& load) {
    SCOPED_TRACE(rig.name);
    for (const Phone& phone : kPhones) {
      SCOPED_TRACE(phone.name);
      load();
      usePhone(phone);
      ASSERT_TRUE(waitForLook(rig)) << "the view never answered the look";
      EXPECT_NEAR(turnForCm(rig, 1), ControlOptions::degreesPerCm(), 0.25f);
      EXPECT_NEAR(turnForCm(rig, 2.5f), 2.5f * ControlOptions::degreesPerCm(), 0.5f);
    }
  }

  korvane_test::TempFolder dir_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::Session> session_;
};

TEST_F(LookPerCm, AMissionChapterTurnsTheLookSpeedsDegreesPerCentimetreOnEveryScreen) {
  expectDegreesPerCm({"mission", "/Player", "/Canvas/TouchControls/LookPad"}, [&] {
    engine::Prefs::setInt("w", 0);
    engine::Prefs::setInt("chapter", 0);
    engine::Prefs::setInt("RainLevelSelected", 0);
    ASSERT_TRUE(world().loadSceneNow(world().buildIndexOf("rainGame Scene")));
  });
  // The look speed slider scales the same measure.
  engine::Prefs::setFloat(ControlOptions::kSensorKey, 1.0f);
  EXPECT_NEAR(ControlOptions::degreesPerCm(), 2 * ControlOptions::kDefaultDegreesPerCm, 0.01);
  expectDegreesPerCm({"mission, fastest look", "/Player", "/Canvas/TouchControls/LookPad"}, [&] {
    ASSERT_TRUE(world().loadSceneNow(world().buildIndexOf("rainGame Scene")));
  });
}

TEST_F(LookPerCm, BothHuntingKindsTurnTheLookSpeedsDegreesPerCentimetreOnEveryScreen) {
  struct Kind {
    int mode;
    Rig rig;
  };
  for (const Kind& kind :
       {Kind{0, {"sniper", "/SniperPlayer", "/Canvas/SniperControls/LookPad"}},
        Kind{1, {"assault", "/AssaultPlayer", "/Canvas/AssaultControls/LookPad"}}}) {
    expectDegreesPerCm(kind.rig, [&] {
      GameConstants::modeSelected = kind.mode;
      GameConstants::levelSelected = 0;
      if (kind.mode == 0)
        GameConstants::setSniperLevelSelected(0);
      else
        GameConstants::setAssaultLevelSelected(0);
      ASSERT_TRUE(world().loadSceneNow(world().buildIndexOf("Gameplay")));
      for (int f = 0; f < 600; ++f) {
        engine::SceneObject* skip = world().find("/Canvas/SkipButton");
        if (skip && skip->activeInHierarchy()) {
          skip->getComponent<engine::ui::Button>()->click();
          break;
        }
        world().step();
      }
    });
  }
}

}  // namespace
