#pragma once
// The engine demo: counts "3", "2", "1" on a UI text, one step a second, shows "Go!" for a
// step and then quits the application.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Text.h"

namespace app::demo {

class CountdownDemo : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CountdownDemo>& t);
  engine::Ref<engine::ui::Text> label;
  int from = 3;
  float stepSeconds = 1;
  bool quitWhenDone = true;

 protected:
  void started() override;

 private:
  engine::Sequence countdown();
  void show(const std::string& text);
};

}  // namespace app::demo
