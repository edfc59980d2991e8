#pragma once
// A modal panel: while its object is shown, a shade of `shade` covers the whole screen just
// under the panel (drawn right before the panel's own picture), and touches reach no widget
// drawn before it, so what lies beneath can be neither read through nor pressed.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/math/Color.h"

namespace engine::ui {

class Modal : public Behaviour {
 public:
  static void describe(TypeInfo<Modal>& t);
  Color shade{0.02f, 0.03f, 0.05f, 0.9f};
};

// Whether `object` carries a modal panel that is in force (shown and enabled).
bool isModal(const SceneObject& object);

}  // namespace engine::ui
