#pragma once
// A UI text label.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"

namespace engine::ui {

class Text : public Behaviour {
 public:
  static void describe(TypeInfo<Text>& t) {
    t.field("text", &Text::text).field("color", &Text::color).field("fontSize", &Text::fontSize);
  }
  std::string text;
  Color color = Color::white();
  int fontSize = 24;
};

}  // namespace engine::ui
