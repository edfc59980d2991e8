/*
 * Adds one fixed turn to the object's local rotation on each update, about an axis built from
 * three separate numbers.
 */
#include "game/combat/RotatingScript.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

void RotatingScript::describe(engine::TypeInfo<RotatingScript>& t) {
  t.field("xRotation", &RotatingScript::xRotation)
      .field("yRotation", &RotatingScript::yRotation)
      .field("zRotation", &RotatingScript::zRotation)
      .field("SpeedRotation", &RotatingScript::SpeedRotation)
      .field("_currentRotation", &RotatingScript::_currentRotation);
}

KORVANE_REGISTER(RotatingScript)

void RotatingScript::started() {
  _currentRotation = transform()->eulerAngles();
}

void RotatingScript::update() {
  const glm::vec3 axis(xRotation, yRotation, zRotation);
  if (glm::length(axis) < 1e-6f) return;  // no axis, nothing to turn about
  engine::Transform& t = *transform();
  // Multiplying on the right turns about the object's own axis rather than its parent's.
  // Normalizing makes only the axis direction count: (0, 2, 0) turns as far as (0, 1, 0), and 5
  // degrees a frame completes a circle in 72 frames.
  t.setLocalRotation(t.localRotation() *
                     glm::angleAxis(glm::radians(SpeedRotation), glm::normalize(axis)));
}
