/*
 * Slides an object's world height from startY to targetY: each update adds the frame's game time
 * to elapsed, places the object and destroys the tween once the duration is reached.
 */
#include "kits/tween/HeightTween.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace kits::tween {

void HeightTween::describe(engine::TypeInfo<HeightTween>& t) {
  t.field("startY", &HeightTween::startY)
      .field("targetY", &HeightTween::targetY)
      .field("duration", &HeightTween::duration)
      .field("elapsed", &HeightTween::elapsed);
}

KORVANE_REGISTER(HeightTween)

HeightTween* HeightTween::moveY(engine::SceneObject& object, float targetY, float duration) {
  auto* tween = object.addComponent<HeightTween>();
  tween->startY = object.transform().position().y;
  tween->targetY = targetY;
  tween->duration = duration;
  tween->elapsed = 0;
  if (duration <= 0) {
    tween->elapsed = tween->duration;
    tween->apply();
    object.world().destroy(tween);
  }
  return tween;
}

void HeightTween::update() {
  if (destroyPending()) return;
  elapsed += static_cast<float>(world().deltaTime());
  apply();
  if (finished()) world().destroy(this);
}

void HeightTween::apply() {
  // The clamp keeps the last step from overshooting: 1.2 seconds into a 1 second tween, t is 1.
  const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
  // Read afresh each time, so x and z keep what others have set.
  glm::vec3 p = transform()->position();
  p.y = startY + (targetY - startY) * t;
  transform()->setPosition(p);
}

}  // namespace kits::tween
