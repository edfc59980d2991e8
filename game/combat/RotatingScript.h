#pragma once
// Turns its object about the local axis (xRotation, yRotation, zRotation) by `SpeedRotation`
// degrees every frame: the speed follows the frame rate, not game seconds.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class RotatingScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<RotatingScript>& t);

  float xRotation = 0;
  float yRotation = 0;
  float zRotation = 0;
  float SpeedRotation = 5;              // degrees per frame
  glm::vec3 _currentRotation{0, 0, 0};  // the Euler angles read when started

 protected:
  void started() override;
  void update() override;
};
