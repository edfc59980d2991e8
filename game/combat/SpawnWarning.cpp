#include "game/combat/SpawnWarning.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/combat/DamageManager.h"
#include "game/hunting/HuntingEnemyAI.h"
#include "game/mission/ScreenMarkers.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/SoldierAI.h"

namespace {

// Where an enemy is looked at: its chest, a unit above its feet.
glm::vec3 chestOf(const engine::SceneObject& enemy) {
  return enemy.transform().position() + glm::vec3(0, 1, 0);
}

}  // namespace

void SpawnWarning::describe(engine::TypeInfo<SpawnWarning>& t) {
  t.field("Markers", &SpawnWarning::Markers)
      .field("AlertClip", &SpawnWarning::AlertClip)
      .field("ShowSeconds", &SpawnWarning::ShowSeconds)
      .field("EdgeMargin", &SpawnWarning::EdgeMargin)
      .field("SoundGap", &SpawnWarning::SoundGap);
}

KORVANE_REGISTER(SpawnWarning)

void SpawnWarning::update() {
  // Forget the enemies that are gone, then look at every living one not yet seen.
  std::erase_if(known_, [](const engine::Ref<engine::SceneObject>& e) { return !e; });
  for (kits::ai::SoldierAI* soldier : world().findObjectsOfType<kits::ai::SoldierAI>()) {
    const auto* health = soldier->getComponent<kits::ai::CharacterHealth>();
    look(*soldier->sceneObject(), !health || health->isAlive());
  }
  for (HuntingEnemyAI* target : world().findObjectsOfType<HuntingEnemyAI>()) {
    const auto* damage = target->getComponent<DamageManager>();
    look(*target->sceneObject(), !damage || !damage->isDead);
  }
  for (Warning& w : warnings_) place(w);
  std::erase_if(warnings_, [](const Warning& w) { return !w.enemy; });
}

void SpawnWarning::look(engine::SceneObject& enemy, bool alive) {
  if (std::find(known_.begin(), known_.end(), &enemy) != known_.end()) return;
  known_.emplace_back(&enemy);
  const engine::Camera* camera = engine::Camera::main();
  if (!alive || !camera) return;
  if (screen_markers::isOnScreen(camera->worldToScreenPoint(chestOf(enemy)), world().screenSize()))
    return;
  announce(enemy);
}

void SpawnWarning::announce(engine::SceneObject& enemy) {
  ++announced_;
  if (!Markers.empty()) {
    // A free marker, else the one of the oldest warning.
    std::size_t marker = 0;
    bool free = false;
    for (std::size_t m = 0; m < Markers.size() && !free; ++m) {
      free = std::none_of(warnings_.begin(), warnings_.end(),
                          [m](const Warning& w) { return w.marker == m; });
      if (free) marker = m;
    }
    if (!free) {
      marker = warnings_.front().marker;
      warnings_.erase(warnings_.begin());
    }
    warnings_.push_back({&enemy, world().time() + ShowSeconds, marker});
  }
  if (AlertClip.empty() || world().time() - lastSound_ < SoundGap) return;
  if (auto* source = getComponent<engine::AudioSource>()) {
    lastSound_ = world().time();
    source->playOneShot(AlertClip);
  }
}

// Moves a warning's marker to the screen edge on its enemy's side, or ends the warning (its
// marker hidden) once the time is up or the enemy is gone, dead or in view.
void SpawnWarning::place(Warning& w) {
  engine::ui::Image* marker = w.marker < Markers.size() ? Markers[w.marker].get() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  bool show = w.enemy && camera && world().time() < w.until;
  glm::vec3 p{0, 0, 0};
  if (show) {
    if (const auto* health = w.enemy->getComponent<kits::ai::CharacterHealth>())
      show = health->isAlive();
    if (const auto* damage = w.enemy->getComponent<DamageManager>()) show = show && !damage->isDead;
    p = camera->worldToScreenPoint(chestOf(*w.enemy));
    show = show && !screen_markers::isOnScreen(p, world().screenSize());
  }
  if (!show) w.enemy = nullptr;
  if (!marker) return;
  if (show)
    screen_markers::placeMarker(
        *marker, screen_markers::offscreenPosition(p, world().screenSize(), EdgeMargin));
  // Another warning may have taken this marker over in the same frame: hide it only if not.
  const bool taken = std::any_of(warnings_.begin(), warnings_.end(), [&](const Warning& o) {
    return &o != &w && o.enemy && o.marker == w.marker;
  });
  if (show || !taken) screen_markers::showMarker(*marker, show);
}
