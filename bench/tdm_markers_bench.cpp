// One frame of a team-deathmatch field with 100 characters marked: half in front of the
// camera (health bars over them), half behind or beside it (edge arrows), every one with
// its health and motor, with the marker manager placing all markers after the movement.
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/combat/EnemyDisplayManager.h"
#include "kits/ai/Actor.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/HealthBar.h"

namespace {

constexpr int kCharacters = 100;

struct TeamField {
  engine::World world;
  EnemyDisplayManager* markers = nullptr;

  TeamField() {
    world.setScreenSize({1920, 1080});
    engine::SceneObject* eye = world.createObject("Eye");
    eye->tag = "MainCamera";
    eye->addComponent<engine::Camera>();

    engine::SceneObject* player = world.createObject("Player");
    auto* side = player->addComponent<kits::ai::Actor>();
    side->Side = 1;

    engine::SceneObject* bar = world.createObject("Bar");
    bar->addComponent<engine::ui::UiRect>();
    bar->addComponent<engine::ui::Image>();
    bar->addComponent<kits::ai::HealthBar>();
    bar->setActive(false);
    engine::SceneObject* arrow = world.createObject("Arrow");
    arrow->addComponent<engine::ui::UiRect>();
    arrow->addComponent<engine::ui::Image>();
    arrow->setActive(false);

    engine::SceneObject* panel = world.createObject("Panel");
    panel->addComponent<engine::ui::UiRect>()->size = {1920, 1080};
    markers = panel->addComponent<EnemyDisplayManager>();
    markers->HealthPrototype = bar;
    markers->ArrowPrototype = arrow;
    markers->Player = side;

    for (int i = 0; i < kCharacters; ++i) {
      engine::SceneObject* g = world.createObjectInactive("Soldier" + std::to_string(i));
      // Even ones ahead of the camera in a fan, odd ones behind it.
      float x = static_cast<float>((i % 20) - 10) * 2.0f;
      float z = (i % 2 == 0 ? 20.0f : -20.0f) + static_cast<float>(i / 20);
      g->transform().setPosition({x, 0, z});
      g->addComponent<kits::ai::Actor>()->Side = 2;
      g->addComponent<kits::ai::CharacterHealth>();
      g->addComponent<kits::ai::CharacterMotor>();
      g->addComponent<engine::BoxCollider>()->size = {0.6f, 1.8f, 0.6f};
      world.activateNew(*g);
    }
    // The first frames create every marker; the benchmark measures the steady frames.
    world.runFrames(3);
  }
};

void BM_TeamDeathmatchFrame(benchmark::State& state) {
  TeamField field;
  for (auto _ : state) field.world.step();
  state.counters["marked"] =
      static_cast<double>(field.markers->_bars.size() + field.markers->_away.size());
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_TeamDeathmatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
