/*
 * Plain public data without setters, so changing a field notifies nobody; a label starts white at
 * size 24.
 */
#pragma once
// A UI text label.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/math/Color.h"

namespace engine::ui {

class Text : public Behaviour {
 public:
  static void describe(TypeInfo<Text>& t);
  std::string text;
  Color color = Color::white();
  int fontSize = 24;
};

}  // namespace engine::ui
