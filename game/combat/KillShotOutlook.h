#pragma once
// What the action camera learns of a soldier that a round is about to hit, so that it can
// show killing shots only: the health the soldier has left, the damage scale of the body
// part met, and whether the soldier is the last one its stage still needs (its kill clears
// the stage). Installed as the action camera's target reader with the game's hit handling.
#include <optional>

#include "kits/bullet/AS_ActionCamera.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace kill_shot_outlook {

// The outlook of the character `target` belongs to (a hit collider or the character
// itself); nothing for objects that are no living character.
std::optional<kits::bullet::AS_ActionCamera::TargetOutlook> read(const engine::SceneObject& target);

}  // namespace kill_shot_outlook
