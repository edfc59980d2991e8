/*
 * Sorts living opponents into two groups each frame, those in sight and those not, and keeps one
 * marker for each. The in-sight pass must run first, because the second pass skips the characters
 * that then have an entry in _bars. Both passes share _keep: each clears it, adds the characters
 * it marks and lets removeStale drop the other entries from its own list. Markers are reused from
 * frame to frame through markerFor.
 */
#include "game/combat/EnemyDisplayManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "game/combat/EnemyArrowPlacement.h"
#include "kits/ai/CharacterView.h"
#include "kits/ai/HealthBar.h"
#include "kits/ai/LivingCharacters.h"

void EnemyMarkerEntry::describe(engine::TypeInfo<EnemyMarkerEntry>& t) {
  t.field("character", &EnemyMarkerEntry::character).field("marker", &EnemyMarkerEntry::marker);
}

KORVANE_REGISTER(EnemyMarkerEntry)

void EnemyDisplayManager::describe(engine::TypeInfo<EnemyDisplayManager>& t) {
  using M = EnemyDisplayManager;
  t.field("HealthPrototype", &M::HealthPrototype)
      .field("ArrowPrototype", &M::ArrowPrototype)
      .field("Player", &M::Player)
      .field("Offset", &M::Offset)
      .field("_bars", &M::_bars)
      .field("_away", &M::_away)
      .field("_keep", &M::_keep);
}

KORVANE_REGISTER(EnemyDisplayManager)

namespace {

// Moves a UI marker so that its pivot sits at `pixel` on screen; its depth is kept.
void placeOnScreen(engine::SceneObject& marker, glm::vec2 pixel) {
  engine::Transform& t = marker.transform();
  t.setPosition({pixel.x, pixel.y, t.position().z});
  if (auto* rect = marker.getComponent<engine::ui::UiRect>()) {
    const engine::ui::UiRect::Rect now = rect->screenRect();
    // Shifts the rectangle by the gap between the wanted pixel and the present pivot. With min
    // (100, 50), size (40, 10) and pivot (0.5, 0.5) the pivot is at (120, 55), so pixel (300, 200)
    // adds (180, 145).
    rect->position += pixel - (now.min + rect->pivot * rect->size);
  }
}

}  // namespace

// The result points into the vector, so it must not be used after an entry is added or erased.
EnemyMarkerEntry* EnemyDisplayManager::find(std::vector<EnemyMarkerEntry>& entries,
                                            const engine::SceneObject* character) {
  for (EnemyMarkerEntry& e : entries)
    if (e.character && e.character.get() == character) return &e;
  return nullptr;
}

engine::SceneObject& EnemyDisplayManager::markerFor(std::vector<EnemyMarkerEntry>& entries,
                                                    engine::SceneObject& character,
                                                    const engine::SceneObject& prototype,
                                                    bool keepWorldPose) {
  EnemyMarkerEntry* entry = find(entries, &character);
  if (entry && entry->marker) return *entry->marker;
  engine::SceneObject* copy = world().instantiate(prototype);
  copy->transform().setParent(transform(), keepWorldPose);
  if (entry)
    entry->marker = copy;  // its marker was removed from outside: a new one takes its place
  else
    entries.push_back({&character, copy});
  return *copy;
}

void EnemyDisplayManager::removeStale(std::vector<EnemyMarkerEntry>& entries) {
  auto kept = [this](const EnemyMarkerEntry& e) {
    // An entry whose character has been destroyed fails the first test, so its marker goes too.
    return e.character && std::any_of(_keep.begin(), _keep.end(),
                                      [&](const auto& k) { return k.get() == e.character.get(); });
  };
  for (auto it = entries.begin(); it != entries.end();) {
    if (kept(*it)) {
      ++it;
      continue;
    }
    if (it->marker) world().destroy(it->marker.get());
    // erase returns the next entry, so the iterator is not advanced here, and the remaining
    // entries keep their order.
    it = entries.erase(it);
  }
}

namespace {
bool isOpponent(const kits::ai::LivingCharacter& c, const kits::ai::Actor* player) {
  if (!c.object) return false;
  // A side given after the character came into play is found on its object.
  const kits::ai::Actor* actor =
      c.actor ? c.actor.get() : c.object->getComponent<kits::ai::Actor>();
  if (!actor) return false;
  // Without a player every character that has an Actor passes; one without an Actor was already
  // turned down above.
  return !(player && actor->Side == player->Side);
}
}  // namespace

void EnemyDisplayManager::markInSight(float width, float height) {
  // Cleared even when there is no template: _keep then stays empty and removeStale takes away the
  // bars left from earlier.
  _keep.clear();
  if (HealthPrototype) {
    for (const kits::ai::LivingCharacter& c : kits::ai::LivingCharacters::all()) {
      if (!isOpponent(c, Player.get())) continue;
      engine::SceneObject& character = *c.object;
      const glm::vec3 v = kits::ai::character_view::viewportPoint(character.transform().position());
      if (!kits::ai::character_view::isInSight(character, kSightHeight, kSightMargin)) continue;
      _keep.emplace_back(&character);
      // Must be read before markerFor, which adds the entry and would make this false every time.
      const bool fresh = find(_bars, &character) == nullptr;
      engine::SceneObject& bar = markerFor(_bars, character, *HealthPrototype, true);
      if (fresh) {
        auto* healthBar = bar.getComponent<kits::ai::HealthBar>();
        if (!healthBar) healthBar = bar.getComponentInChildren<kits::ai::HealthBar>(true);
        if (healthBar) healthBar->Target = &character;
      }
      bar.setActive(true);
      // Both offsets scale with the height, so the distance does not depend on the aspect ratio.
      // At 1920 x 1080, a point at (0.5, 0.5) with Offset (0, 0.1) gives (960, 648).
      placeOnScreen(bar, {v.x * width + Offset.x * height, v.y * height + Offset.y * height});
    }
  }
  removeStale(_bars);
}

void EnemyDisplayManager::markAway(float width, float height) {
  _keep.clear();
  if (ArrowPrototype) {
    for (const kits::ai::LivingCharacter& c : kits::ai::LivingCharacters::all()) {
      if (!isOpponent(c, Player.get())) continue;
      engine::SceneObject& character = *c.object;
      // With no health-bar template _bars is empty by now, so opponents in plain view get arrows
      // as well.
      if (find(_bars, &character)) continue;
      const glm::vec3 v = kits::ai::character_view::viewportPoint(character.transform().position());
      // A viewport point (1.2, 0.5) in front of the camera gives point (0.95, 0.5) and angle -90,
      // which is pixel (1824, 540) at 1920 x 1080.
      const enemy_arrow::Placement p = enemy_arrow::place(v);
      _keep.emplace_back(&character);
      engine::SceneObject& arrow = markerFor(_away, character, *ArrowPrototype, false);
      arrow.setActive(true);
      placeOnScreen(arrow, {p.point.x * width, p.point.y * height});
      const glm::vec3 e = arrow.transform().eulerAngles();
      // Only the turn about the screen axis changes; the template's other two angles stay.
      arrow.transform().setEulerAngles({e.x, e.y, p.angle});
    }
  }
  removeStale(_away);
}

void EnemyDisplayManager::afterUpdate() {
  const glm::vec2 screen = world().screenSize();
  markInSight(screen.x, screen.y);
  markAway(screen.x, screen.y);
}
