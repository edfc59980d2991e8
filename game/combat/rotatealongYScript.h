#pragma once
// Spins its object about the world Y axis: every frame its rotation becomes a pure Y turn of
// its Y angle plus `rotateSpeedz` degrees per second (the field's name is the scenes').
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class rotatealongYScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<rotatealongYScript>& t);

  float rotateSpeedz = 0;  // degrees per second, about Y

 protected:
  void update() override;
};
