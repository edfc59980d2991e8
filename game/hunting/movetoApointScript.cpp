/*
 * Moves the object along a straight line by counting steps, not by adding to its position, so
 * rounding does not build up. ObjectSetter must supply the points before started() runs, because
 * that is where the line's origin is fixed.
 */
#include "game/hunting/movetoApointScript.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "game/hunting/ParachuteLandingListener.h"

KORVANE_REGISTER(movetoApointScript)

void movetoApointScript::describe(engine::TypeInfo<movetoApointScript>& t) {
  t.field("spawnpoint", &movetoApointScript::spawnpoint)
      .field("MoveToPoints", &movetoApointScript::MoveToPoints)
      .field("GSM", &movetoApointScript::GSM)
      .field("check", &movetoApointScript::check);
}

void movetoApointScript::ObjectSetter(engine::SceneObject* spawn, engine::SceneObject* goal,
                                      const engine::Ref<GameSceneManager>& manager) {
  spawnpoint = spawn;
  MoveToPoints = goal;
  GSM = manager;
}

void movetoApointScript::started() {
  if (spawnpoint)
    transform()->setPositionAndRotation(spawnpoint->transform().position(),
                                        spawnpoint->transform().rotation());
  // Read after the move above, so the line begins at the drop point, or at the object's own place
  // when there is none.
  from_ = glm::dvec3(transform()->position());
  steps_ = 0;
}

void movetoApointScript::update() {
  if (!check || !MoveToPoints) return;
  const glm::dvec3 line = glm::dvec3(MoveToPoints->transform().position()) - from_;
  const double length = glm::length(line);
  const double travelled = static_cast<double>(steps_) * kStepPerFrame;
  // With a line of 100, 140 updates move the object 70 and the 141st reports the landing.
  if (length - travelled <= kArrivalDistance) {
    if (auto* manager = dynamic_cast<ParachuteLandingListener*>(GSM.object()))
      manager->parachootReached();
    return;
  }
  ++steps_;
  // length is above 30 here, so the division cannot meet zero.
  const double along = std::min(static_cast<double>(steps_) * kStepPerFrame, length) / length;
  transform()->setPosition(glm::vec3(from_ + line * along));
}
