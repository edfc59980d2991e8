#include "game/hunting/movetoApointScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "game/hunting/GameSceneManager.h"

KORVANE_REGISTER(movetoApointScript)

void movetoApointScript::describe(engine::TypeInfo<movetoApointScript>& t) {
  t.field("spawnpoint", &movetoApointScript::spawnpoint)
      .field("MoveToPoints", &movetoApointScript::MoveToPoints)
      .field("GSM", &movetoApointScript::GSM)
      .field("check", &movetoApointScript::check);
}

void movetoApointScript::ObjectSetter(engine::SceneObject* spawn, engine::SceneObject* goal,
                                      GameSceneManager* manager) {
  spawnpoint = spawn;
  MoveToPoints = goal;
  GSM = manager;
}

void movetoApointScript::started() {
  if (spawnpoint)
    transform()->setPositionAndRotation(spawnpoint->transform().position(),
                                        spawnpoint->transform().rotation());
}

void movetoApointScript::update() {
  if (!check || !MoveToPoints) return;
  const glm::vec3 goal = MoveToPoints->transform().position();
  const glm::vec3 here = transform()->position();
  const float distance = glm::distance(here, goal);
  if (distance <= kArrivalDistance) {
    if (GSM) GSM->parachootReached();
    return;
  }
  transform()->setPosition(here + (goal - here) * (kStepPerFrame / distance));
}
