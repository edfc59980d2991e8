/*
 * Places the vehicle for its intro in one call: it stores the given points, turns, moves, then
 * switches cameras. Each step is skipped when its object is not set.
 */
#include "game/intro/Korvane_LevelIntroBikeScript.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

KORVANE_REGISTER(Korvane_LevelIntroBikeScript)

void Korvane_LevelIntroBikeScript::describe(engine::TypeInfo<Korvane_LevelIntroBikeScript>& t) {
  using M = Korvane_LevelIntroBikeScript;
  t.field("start", &M::start)
      .field("GoToPoint", &M::GoToPoint)
      .field("LandPoint", &M::LandPoint)
      .field("Cam1", &M::Cam1)
      .field("Cam2", &M::Cam2)
      .field("LevelStarter", &M::LevelStarter);
}

void Korvane_LevelIntroBikeScript::created() {
  if (LevelStarter) LevelStarter->setActive(true);
}

void Korvane_LevelIntroBikeScript::PlayerIntroSceneSetup(engine::SceneObject* startT,
                                                         engine::SceneObject* GoToPointT,
                                                         engine::SceneObject* LandPointT,
                                                         Korvane_LevelSceneManagerScript*) {
  start = startT;
  GoToPoint = GoToPointT;
  LandPoint = LandPointT;
  engine::Transform* self = transform();
  if (GoToPoint) {
    // The rotation that looks from here at the heading point: turn a copy of the pose.
    const glm::quat current = self->rotation();
    // lookAt() overwrites the rotation, so the old one is saved first and the result is used only
    // as the target of the interpolation.
    self->lookAt(GoToPoint->transform().position());
    const glm::quat look = self->rotation();
    // The frame time is the fraction turned: at 0.02 s, a target 90 degrees away gives a turn of
    // 1.8 degrees.
    self->setRotation(glm::slerp(current, look, engine::Time::deltaTime()));
  }
  // Moved after the turn, so the heading is measured from the vehicle's previous position, not
  // from the start point.
  if (start) self->setPosition(start->transform().position());
  if (Cam1) Cam1->setActive(true);
  if (Cam2) Cam2->setActive(false);
}
