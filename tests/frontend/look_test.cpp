// The 3D view looks like a place and its people move: a chapter's ground and walls carry
// surface detail (local contrast), a walking soldier's pose changes as it walks, a killed
// soldier lies on the ground two seconds after his death, and the player's muzzle flash
// is in the frame a round leaves in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "app/Session.h"
#include "app/frontend/GameFrame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Figure.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Visual.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/SoldierAI.h"
#include "kits/ai/WaypointFollower.h"
#include "kits/fp/vp_DamageInfo.h"
#include "kits/fp/vp_FPWeaponShooter.h"
#include "kits/fp/vp_PlayerDamageHandler.h"
#include "tests/frontend/frontend_test_support.h"
#include "tests/support/TempFolder.h"

namespace {

using korvane_test::pixel;
using korvane_test::Rgb;

constexpr glm::ivec2 kTarget{1280, 720};
// Game seconds before a chapter's first level is in play, its soldiers out.
constexpr double kPlaySeconds = 8;

// A chapter scene running in a session of its own.
struct Chapter {
  korvane_test::TempFolder folder;
  std::ostringstream out, err;
  app::Session session{korvane_test::sceneOptions(folder, kTarget), out, err};
  engine::World* world = nullptr;

  explicit Chapter(const std::string& scene) {
    if (!session.start(app::PrefsAccess::ReadOnly)) return;
    const int index = session.findScene(scene);
    if (index < 0 || !session.world().loadSceneNow(index)) return;
    world = &session.world();
  }

  // The shown soldiers (objects that carry a figure and a motor).
  std::vector<engine::SceneObject*> soldiers() const {
    std::vector<engine::SceneObject*> found;
    for (engine::Figure* f : world->findObjectsOfType<engine::Figure>())
      if (f->isActiveAndEnabled() && f->getComponent<kits::ai::CharacterMotor>())
        found.push_back(f->sceneObject());
    return found;
  }
};

engine::render::FigureJoints jointsOf(engine::SceneObject& soldier) {
  const auto* figure = soldier.getComponent<engine::Figure>();
  return engine::render::figureJoints(soldier.transform().localToWorldMatrix(), figure->pose,
                                      figure->height);
}

// Mean brightness difference between neighbouring pixels in a square around `at`.
float localContrast(const app::frontend::Picture& picture, glm::vec2 at, int half) {
  float sum = 0;
  int count = 0;
  auto lum = [](Rgb c) { return (c.r + c.g + c.b) / 3; };
  for (int y = -half; y < half; ++y)
    for (int x = -half; x < half; ++x) {
      const glm::vec2 p = at + glm::vec2{x, y};
      sum += std::abs(lum(pixel(picture, p)) - lum(pixel(picture, p + glm::vec2{1, 0}))) +
             std::abs(lum(pixel(picture, p)) - lum(pixel(picture, p + glm::vec2{0, 1})));
      count += 2;
    }
  return sum / float(count);
}

bool underUi(const engine::render::Frame& frame, glm::vec2 at, float margin) {
  for (const auto& d : frame.ui)
    if (at.x >= d.min.x - margin && at.y >= d.min.y - margin &&
        at.x <= d.min.x + d.size.x + margin && at.y <= d.min.y + d.size.y + margin)
      return true;
  return false;
}

// Where a world point shows, and its depth in front of the view (`depth`).
glm::vec2 onScreen(const engine::render::Frame& frame, glm::vec3 world, float& depth) {
  const glm::vec4 clip = frame.projection * frame.view * glm::vec4(world, 1);
  depth = clip.w;
  return {(clip.x / clip.w * 0.5f + 0.5f) * float(frame.target.x),
          (clip.y / clip.w * 0.5f + 0.5f) * float(frame.target.y)};
}

// Flat colour gives under a thousandth (fog and light change slowly across a face); the
// surfaces' detail gives from half a hundredth (far, in fog) to a few hundredths.
constexpr float kTexturedContrast = 0.004f;

TEST(Look, GroundAndWallsAreTextured) {
  for (const char* scene : {"rainGame Scene", "Scifi Game Scene", "TDM_Mode"}) {
    SCOPED_TRACE(scene);
    Chapter chapter(scene);
    ASSERT_NE(chapter.world, nullptr) << chapter.err.str();
    chapter.world->runFor(kPlaySeconds);
    app::frontend::Picture picture;
    std::string error;
    ASSERT_TRUE(app::frontend::renderPicture(*chapter.world, kTarget, picture, error)) << error;
    const engine::render::Frame frame = app::frontend::gameFrame(*chapter.world, kTarget);
    // The ground: below the horizon, away from the UI.
    int groundSamples = 0;
    float ground = 0;
    for (float x = 200; x < 1100; x += 60) {
      const glm::vec2 at{x, 230};
      if (underUi(frame, at, 12)) continue;
      ground += localContrast(picture, at, 10);
      ++groundSamples;
    }
    ASSERT_GT(groundSamples, 0);
    EXPECT_GT(ground / float(groundSamples), kTexturedContrast) << "the ground is flat colour";
    std::cout << scene << ": ground contrast " << ground / float(groundSamples);
    // Walls: the faces of boxy scenery and cover that show large enough to hold a sample
    // window well inside their outline.
    float walls = 0;
    int wallSamples = 0;
    for (engine::Visual* v : chapter.world->findObjectsOfType<engine::Visual>()) {
      const std::string& shape = v->shape;
      if (!v->isActiveAndEnabled() || v->sceneObject()->name == "Ground" ||
          (shape != "wall" && shape != "container" && shape != "crate" && shape != "pillar"))
        continue;
      float depth = 0;
      const glm::vec2 at = onScreen(frame, v->transform()->position(), depth);
      const float apparent = std::min(v->size.x, v->size.y) / std::max(depth, 0.1f) *
                             frame.projection[1][1] * float(kTarget.y) / 2;
      if (depth < 0.1f || apparent < 24 || at.x < 20 || at.y < 20 || at.x > kTarget.x - 20 ||
          at.y > kTarget.y - 20 || underUi(frame, at, 8))
        continue;
      walls += localContrast(picture, at, 4);
      ++wallSamples;
    }
    ASSERT_GT(wallSamples, 0) << "no walls in view";
    EXPECT_GT(walls / float(wallSamples), kTexturedContrast) << "the scenery is flat colour";
    std::cout << ", walls " << walls / float(wallSamples) << " (" << wallSamples << ")\n";
  }
}

TEST(Look, AWalkingSoldiersPoseChangesAndAKilledOneLiesStill) {
  Chapter chapter("rainGame Scene");
  ASSERT_NE(chapter.world, nullptr) << chapter.err.str();
  engine::World& world = *chapter.world;
  world.runFor(kPlaySeconds);
  const std::vector<engine::SceneObject*> soldiers = chapter.soldiers();
  ASSERT_FALSE(soldiers.empty()) << "no soldier is shown";
  // A soldier sent on a long walk, his mind switched off so that nothing stops him.
  engine::SceneObject* walker = soldiers.front();
  auto* motor = walker->getComponent<kits::ai::CharacterMotor>();
  if (auto* mind = walker->getComponent<kits::ai::SoldierAI>()) mind->setEnabled(false);
  if (auto* route = walker->getComponent<kits::ai::WaypointFollower>()) route->setEnabled(false);
  motor->moveTo(walker->transform().position() + glm::vec3{30, 0, 0});
  world.step();
  ASSERT_TRUE(motor->isMoving());
  app::frontend::gameFrame(world, kTarget);
  const engine::FigurePose first = walker->getComponent<engine::Figure>()->pose;
  world.step();
  world.step();
  world.step();
  app::frontend::gameFrame(world, kTarget);
  const engine::FigurePose later = walker->getComponent<engine::Figure>()->pose;
  EXPECT_GT(std::abs(first.hip[0] - later.hip[0]) + std::abs(first.knee[1] - later.knee[1]), 0.05f)
      << "the legs did not move between two moments of walking";
  const engine::render::FigureJoints standing = jointsOf(*walker);
  EXPECT_GT(standing.head.y, standing.hips.y + 0.5f);

  auto* health = walker->getComponent<kits::ai::CharacterHealth>();
  ASSERT_NE(health, nullptr);
  health->takeDamage(health->MaxHealth * 10);
  ASSERT_TRUE(walker->getComponent<kits::ai::CharacterMotor>()->isDead());
  world.runFor(2);
  app::frontend::gameFrame(world, kTarget);
  const engine::render::FigureJoints lying = jointsOf(*walker);
  EXPECT_LT(lying.head.y, lying.hips.y)
      << "2 s after his death the soldier's head is above his hips";
  EXPECT_LT(lying.hips.y, 0.3f) << "the body is not on the ground";
  world.runFor(1);
  app::frontend::gameFrame(world, kTarget);
  const engine::render::FigureJoints still = jointsOf(*walker);
  EXPECT_LT(glm::length(still.head - lying.head), 1e-3f) << "the body moved after it fell";
}

// Glowing primitives within arm's reach of the view: the muzzle flash, not tracers far off.
int glowing(const engine::render::Frame& frame) {
  const glm::vec3 eye = glm::vec3(glm::inverse(frame.view)[3]);
  return int(std::count_if(frame.meshes.begin(), frame.meshes.end(), [&](const auto& m) {
    return m.surface == engine::render::Surface::Glow &&
           glm::length(glm::vec3(m.model[3]) - eye) < 1.5f;
  }));
}

TEST(Look, TheMuzzleFlashIsInTheFrameARoundLeavesIn) {
  Chapter chapter("rainGame Scene");
  ASSERT_NE(chapter.world, nullptr) << chapter.err.str();
  engine::World& world = *chapter.world;
  world.runFor(kPlaySeconds);
  kits::fp::vp_FPWeaponShooter* gun = nullptr;
  for (auto* s : world.findObjectsOfType<kits::fp::vp_FPWeaponShooter>())
    if (s->isActiveAndEnabled() && s->LoadedRounds() > 0) gun = s;
  ASSERT_NE(gun, nullptr) << "the player holds no loaded gun";
  const int before = glowing(app::frontend::gameFrame(world, kTarget));
  world.runFor(1);
  ASSERT_TRUE(gun->TryFire());
  const int firing = glowing(app::frontend::gameFrame(world, kTarget));
  EXPECT_GT(firing, before) << "no flash on the frame the round was fired";
  world.runFor(0.5);
  EXPECT_EQ(glowing(app::frontend::gameFrame(world, kTarget)), before)
      << "the flash is still there half a second later";
}

// The marks over the view (crosshair, the arc toward whoever hit the player) lie under the
// scene's own UI, so that a panel over the screen covers them.
TEST(Look, CombatMarksLieUnderTheScenesUi) {
  Chapter chapter("rainGame Scene");
  ASSERT_NE(chapter.world, nullptr) << chapter.err.str();
  engine::World& world = *chapter.world;
  world.runFor(kPlaySeconds);
  const std::vector<engine::SceneObject*> soldiers = chapter.soldiers();
  ASSERT_FALSE(soldiers.empty());
  kits::fp::vp_PlayerDamageHandler* handler = nullptr;
  for (auto* h : world.findObjectsOfType<kits::fp::vp_PlayerDamageHandler>())
    if (h->isActiveAndEnabled()) handler = h;
  ASSERT_NE(handler, nullptr);
  handler->Damage(kits::fp::vp_DamageInfo(1, soldiers.front()));
  const engine::render::Frame frame = app::frontend::gameFrame(world, kTarget);
  std::size_t firstOfScene = frame.ui.size(), lastMark = 0;
  int marks = 0;
  for (std::size_t i = 0; i < frame.ui.size(); ++i) {
    const std::string& path = frame.ui[i].path;
    if (path == "crosshair" || path == "damage direction") {
      lastMark = i;
      ++marks;
    } else if (!path.empty() && path.front() == '/') {
      firstOfScene = std::min(firstOfScene, i);
    }
  }
  ASSERT_GT(marks, 2) << "no crosshair and damage arc in the frame";
  ASSERT_LT(firstOfScene, frame.ui.size()) << "the HUD drew nothing";
  EXPECT_LT(lastMark, firstOfScene)
      << "a mark is drawn over the scene's UI: " << frame.ui[lastMark].path;
}

}  // namespace
