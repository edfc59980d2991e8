#pragma once
// Keeps the text component of its own object, looked up when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Text.h"

class text_geter : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<text_geter>& t);

  engine::Ref<engine::ui::Text> s;

 protected:
  void started() override;
};
