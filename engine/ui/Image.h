#pragma once
// A UI image: sprite name, colour and a fill amount kept in 0..1.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/math/Color.h"

namespace engine::ui {

class Image : public Behaviour {
 public:
  static void describe(TypeInfo<Image>& t);
  std::string sprite;
  Color color = Color::white();

  // Always in 0..1, even when scene data stored something else.
  float fillAmount() const;
  void setFillAmount(float v);  // clamped to 0..1; NaN is ignored

 private:
  float fill_ = 1;
};

}  // namespace engine::ui
