#pragma once
// Spins its object about the world Y axis while holding it upside down (Z at -180): every
// frame its rotation becomes (0, Y angle + `rotateSpeedy` degrees per second, -180). The X
// and Z speeds are kept for the scenes and not used.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class rotationScriptHelper : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<rotationScriptHelper>& t);

  float rotateSpeedx = 0;
  float rotateSpeedy = 0;  // degrees per second
  float rotateSpeedz = 0;

 protected:
  void update() override;
};
