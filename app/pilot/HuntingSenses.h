#pragma once
// What the hunting pilot reads from a hunting gameplay scene each frame: whether the chosen
// level's touch controls are live, the rig's view (sniper kit or first-person camera) and
// how fast the look axes turn it, the living targets (chest, head, distance, whether the eye
// sees them), the target under the crosshair, and the rounds of the weapon in hand. It only
// reads.
#include "app/pilot/HuntingView.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app::pilot {

class HuntingSenses {
 public:
  // Whether the loaded scene is a hunting gameplay scene.
  static bool present(engine::World& world);

  HuntView look(engine::World& world) const;
};

}  // namespace app::pilot
