#pragma once
// Starts the menu music when its screen opens, if music is switched on ("music" = 1).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class VolumeAdjustmentScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<VolumeAdjustmentScript>&);

 protected:
  void started() override;
};
