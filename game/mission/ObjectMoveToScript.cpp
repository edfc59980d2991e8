/*
 * Moves an object around a closed list of waypoints, one step per frame. update() either steps
 * toward the current waypoint or, once near enough, advances `counter`, and then turns toward
 * whichever waypoint is current.
 */
#include "game/mission/ObjectMoveToScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

void ObjectMoveToScript::describe(engine::TypeInfo<ObjectMoveToScript>& t) {
  t.field("MoveToPoints", &ObjectMoveToScript::MoveToPoints)
      .field("counter", &ObjectMoveToScript::counter);
}

KORVANE_REGISTER(ObjectMoveToScript)

engine::SceneObject* ObjectMoveToScript::waypoint() const {
  if (counter < 0 || counter >= static_cast<int>(MoveToPoints.size())) return nullptr;
  return MoveToPoints[static_cast<std::size_t>(counter)].get();
}

void ObjectMoveToScript::started() {
  if (engine::SceneObject* w = waypoint()) {
    const glm::vec3 at = w->transform().position();
    // Standing on the waypoint gives no direction to look in, so the rotation is kept.
    if (glm::length(at - transform()->position()) > 1e-6f) transform()->lookAt(at);
  }
}

void ObjectMoveToScript::turnToward(const glm::vec3& at) {
  engine::Transform& t = *transform();
  const glm::vec3 direction = at - t.position();
  if (glm::length(direction) < 1e-6f) return;  // on the waypoint: no direction to look in
  // The frame time is the slerp fraction: a 0.02 s frame covers 2 % of the remaining turn, so the
  // turn slows as it closes in.
  t.setRotation(engine::math::slerp(t.rotation(), engine::math::lookRotation(direction),
                                    static_cast<float>(world().deltaTime())));
}

void ObjectMoveToScript::update() {
  if (MoveToPoints.empty()) return;
  // `counter` is a registered field and may hold an index outside the list; the loop then begins
  // at the first waypoint.
  if (counter < 0 || counter >= static_cast<int>(MoveToPoints.size())) counter = 0;
  engine::SceneObject* target = waypoint();
  if (!target) return;
  engine::Transform& t = *transform();
  const glm::vec3 at = target->transform().position();
  if (glm::length(at - t.position()) > kArrivalDistance) {
    t.setPosition(engine::math::moveTowards(t.position(), at, kStepPerFrame));
  } else {
    counter = (counter + 1) % static_cast<int>(MoveToPoints.size());
  }
  // Looked up again because `counter` may just have advanced; the turn toward the new waypoint
  // then begins in the same frame.
  if (engine::SceneObject* next = waypoint()) turnToward(next->transform().position());
}
