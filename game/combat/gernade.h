#pragma once
// Puts the game time scale back to 1 when its object starts (ends any slow motion when a
// grenade comes into play).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class gernade : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<gernade>&);

 protected:
  void started() override;
};
