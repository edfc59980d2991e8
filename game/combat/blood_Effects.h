#pragma once
// The settings panel's blood-colour toggles: toggle i stands for the stored "blood_color"
// value i. Shows the stored choice when enabled and stores the choice when a toggle changes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Toggle.h"

class blood_Effects : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<blood_Effects>& t);

  std::vector<engine::Ref<engine::ui::Toggle>> blood_color;

  // Bound to the toggles' change event: stores the index of the toggle that is on (the last
  // one if several are). The argument is not used.
  void effectfUN(int value);

 protected:
  void enabled() override;

 private:
  // Set while enabled puts the toggles in order, so that their change events in between do
  // not store a half-set state.
  bool showingStoredChoice_ = false;
};
