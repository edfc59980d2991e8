#pragma once
// Spins its object about Z: every frame its local rotation becomes a pure Z turn of its
// world Z angle plus `rotateSpeedz` degrees per second.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class roateAlongZScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<roateAlongZScript>& t);

  float rotateSpeedz = 0;  // degrees per second

 protected:
  void update() override;
};
