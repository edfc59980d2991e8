#pragma once
// The sniper kit's character: turns by its look input and walks by the engine input's
// "Horizontal" and "Vertical" axes. The look input (degrees per frame before
// LookSensitivity) and the motor's BoostMultiplier are set by an input component each frame;
// after the frame's turn and step, at the end of the frame's updates, they fall back to none
// and 1. The character's object turns about the up axis; its View object (none: the first
// child carrying a camera) tilts, within PitchLimit. While the kit's mouse lock is on, the
// cursor is kept locked and hidden.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::sniper {

class SniperCharacter : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<SniperCharacter>& t);

  glm::vec2 LookInput{0, 0};
  float LookSensitivity = 10;
  glm::vec2 PitchLimit{-70, 70};
  engine::Ref<engine::SceneObject> View;
  float MoveSpeed = 3;
  float BoostMultiplier = 1;

 protected:
  void created() override;
  void afterUpdate() override;
};

}  // namespace kits::sniper
