#pragma once
// Logs the mace's contacts with trigger volumes on layer 25; nothing else.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class mace_action : public engine::Behaviour {
 public:
  static constexpr int kTriggerLayer = 25;

  static void describe(engine::TypeInfo<mace_action>&);

 protected:
  void onTriggerEnter(engine::Collider& other) override;
};
