#pragma once
// What the pilot reads from the scene each frame: the player's view (camera position and
// direction, how fast the look axes turn it), whether the player can act, the living
// soldiers (where their feet, chest and head are, and whether the player's eye sees them),
// the soldier under the crosshair, the dropped orbs, and the weapon in hand with its rounds
// and the grenades left. It only reads.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "app/pilot/PilotView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RayHit.h"

namespace engine {
class World;
}

namespace kits::ai {
class CharacterHealth;
}

namespace kits::fp {
class vp_FPCamera;
class vp_FPWeapon;
class vp_FPInputReader;
class vp_FPPlayerEventHandler;
}  // namespace kits::fp

namespace app::pilot {

class PilotSenses {
 public:
  // The player of the loaded scene (shown or not); nullptr when the scene has none.
  static kits::fp::vp_FPPlayerEventHandler* findPlayer(engine::World& world);

  // This frame's view. Without a shown player, `controlsLive` is false and nothing else is
  // filled in.
  PilotView look(engine::World& world);
  void forget();

 private:
  kits::fp::vp_FPPlayerEventHandler* player(engine::World& world);
  // The first collider along a ray that is not the player's own.
  bool firstHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                engine::RayHit& hit) const;
  // Nothing but the player's and the target's own colliders between the two points.
  bool clear(const glm::vec3& from, const glm::vec3& to, const engine::SceneObject& target) const;

  // A soldier's health and the body parts aimed at, found once per soldier.
  struct SoldierParts {
    engine::Ref<engine::SceneObject> soldier;
    engine::Ref<kits::ai::CharacterHealth> health;
    engine::Ref<engine::Transform> chest, head;
  };
  const SoldierParts& partsOf(engine::SceneObject& soldier);
  // The player's weapons in slot order, listed again only when one of them has gone.
  const std::vector<engine::Ref<kits::fp::vp_FPWeapon>>& weapons();

  // Found once per scene: the player, its input reader and its camera rig.
  engine::Ref<kits::fp::vp_FPPlayerEventHandler> player_;
  engine::Ref<kits::fp::vp_FPInputReader> reader_;
  engine::Ref<kits::fp::vp_FPCamera> camera_;
  // When the player's colliders sit on layers of their own, rays leave those layers out and
  // need only the nearest hit; otherwise they skip the player's colliders one by one.
  bool ownLayersApart_ = false;
  std::uint32_t othersMask_ = engine::LayerSet::kAll;
  std::vector<SoldierParts> soldiers_;
  std::vector<engine::Ref<kits::fp::vp_FPWeapon>> weapons_;
};

}  // namespace app::pilot
