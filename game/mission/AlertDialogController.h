#pragma once
// An alert panel whose message is set by its caller: the caller stores the text in the
// class-wide MessageText and then shows the panel, which writes it into its Text when it is
// enabled (so each showing shows the text current at that moment).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"

class AlertDialogController : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AlertDialogController>& t);

  inline static std::string MessageText;
  engine::Ref<engine::ui::Text> Text;

 protected:
  void onEnable() override;
};
