#pragma once
// An on-screen button: held while any finger is on its rectangle (wherever the finger came
// down) or while its named button is held from outside.
#include <string>

#include "engine/core/TypeInfoFwd.h"
#include "kits/touch/TouchControl.h"

namespace kits::touch {

class TouchButton : public TouchControl {
 public:
  static void describe(engine::TypeInfo<TouchButton>& t);

  std::string ButtonName;

  bool answersButton(const std::string& name) const override { return name == ButtonName; }

 protected:
  void read(const engine::Input& input, const engine::ui::UiRect::Rect* area) override;
  bool externallyPressed(const engine::Input& input) const override;
  bool externallyReleased(const engine::Input& input) const override;
};

}  // namespace kits::touch
