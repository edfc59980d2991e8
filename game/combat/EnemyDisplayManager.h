#pragma once
// Team-deathmatch markers, on a screen-space panel. Every frame after all movement it marks
// each living opponent of the player's side: one the camera sees gets a health bar floating
// above it; one it does not see gets an arrow at the screen's edge (or at its screen point,
// when that is on screen but hidden) turned towards it. Markers are copied from the
// templates when needed, kept while their character stays in the same group, and removed in
// the pass in which it leaves the group or dies.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/ai/Actor.h"

// One marker and the character it marks.
struct EnemyMarkerEntry {
  static void describe(engine::TypeInfo<EnemyMarkerEntry>& t);
  engine::Ref<engine::SceneObject> character;
  engine::Ref<engine::SceneObject> marker;
};

class EnemyDisplayManager : public engine::Behaviour {
 public:
  static constexpr float kSightHeight = 2;
  static constexpr float kSightMargin = -0.01f;

  static void describe(engine::TypeInfo<EnemyDisplayManager>& t);

  // Health-bar template with the AI kit's health bar (its target is set to the character);
  // none: no bars.
  engine::Ref<engine::SceneObject> HealthPrototype;
  engine::Ref<engine::SceneObject> ArrowPrototype;  // none: no arrows
  // Its side is the player's; none: every character counts as an opponent.
  engine::Ref<kits::ai::Actor> Player;
  glm::vec2 Offset{0, 0.1f};  // bar offset from the character's screen point, in screen heights
  std::vector<EnemyMarkerEntry> _bars;  // in the order they were created
  std::vector<EnemyMarkerEntry> _away;
  std::vector<engine::Ref<engine::SceneObject>> _keep;  // marked in the current pass

  // The marker of `character` in `entries` (nullptr when it has none).
  static EnemyMarkerEntry* find(std::vector<EnemyMarkerEntry>& entries,
                                const engine::SceneObject* character);

 protected:
  void afterUpdate() override;

 private:
  void markInSight(float width, float height);
  void markAway(float width, float height);
  // Removes the markers of characters not marked in this pass.
  void removeStale(std::vector<EnemyMarkerEntry>& entries);
  engine::SceneObject& markerFor(std::vector<EnemyMarkerEntry>& entries,
                                 engine::SceneObject& character,
                                 const engine::SceneObject& prototype, bool keepWorldPose);
};
