#pragma once
// Moves its object's world height (Y) linearly to a target over a duration in game time.
// The other two coordinates follow whatever else moves the object. The tween removes itself
// when it ends and goes with its object when that is destroyed; while the object is hidden
// it does not advance.
#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;
class SceneObject;
}  // namespace engine

namespace kits::tween {

class HeightTween : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<HeightTween>& t);

  // Starts moving `object`'s world height from where it is now to `targetY` over `duration`
  // seconds. A duration of 0 or less places it at once.
  static HeightTween* moveY(engine::SceneObject& object, float targetY, float duration);

  float startY = 0;
  float targetY = 0;
  float duration = 1;
  float elapsed = 0;

  bool finished() const { return elapsed >= duration; }

 protected:
  void update() override;

 private:
  void apply();
};

}  // namespace kits::tween
