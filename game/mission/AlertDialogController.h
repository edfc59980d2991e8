#pragma once
// An alert panel whose text its caller chooses: set MessageText, then show the panel; each
// time the panel is enabled it shows the text current at that moment.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {
class Text;
}

class AlertDialogController : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AlertDialogController>& t);

  static inline std::string MessageText;  // the text of the next alert
  engine::Ref<engine::ui::Text> Text;     // the panel's text

 protected:
  void enabled() override;
};
