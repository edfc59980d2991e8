#pragma once
// A UI text label.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

namespace engine::ui {

class Text : public Behaviour {
 public:
  static void describe(TypeInfo<Text>& t);
  std::string text;
  Color color = Color::white();
  int fontSize = 24;
};

}  // namespace engine::ui
