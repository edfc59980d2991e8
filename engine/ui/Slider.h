#pragma once
// A UI slider between minValue and maxValue; value-changed fires only when the value changes.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Binding.h"

namespace engine::ui {

class Slider : public Behaviour {
 public:
  static void describe(TypeInfo<Slider>& t);
  bool interactable = true;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  std::vector<Binding> onValueChanged;
  std::vector<std::function<void(float)>> listeners;

  // Always in range (and whole with wholeNumbers), even when scene data stored something else.
  float value() const;
  void setValue(float v);  // clamped (and rounded with wholeNumbers); notifies when changed;
                           // NaN is ignored
  void setValueWithoutNotify(float v);

 private:
  float value_ = 0;
};

}  // namespace engine::ui
