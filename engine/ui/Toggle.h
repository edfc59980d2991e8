#pragma once
// An on/off UI toggle; value-changed fires only when the state really changes.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Binding.h"

namespace engine::ui {

class Toggle : public Behaviour {
 public:
  static void describe(TypeInfo<Toggle>& t);
  bool interactable = true;
  std::vector<Binding> onValueChanged;
  std::vector<std::function<void(bool)>> listeners;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);  // notifies when changed
  void setIsOnWithoutNotify(bool on) { isOn_ = on; }

 private:
  bool isOn_ = false;
};

}  // namespace engine::ui
