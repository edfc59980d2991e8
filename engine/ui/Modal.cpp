/*
 * Exposes the panel's shade as a field and counts a panel as modal only while active and enabled.
 */
#include "engine/ui/Modal.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace engine::ui {

void Modal::describe(TypeInfo<Modal>& t) {
  t.field("shade", &Modal::shade);
}

KORVANE_REGISTER(Modal)

bool isModal(const SceneObject& object) {
  const auto* modal = object.getComponent<Modal>();
  return modal && modal->isActiveAndEnabled();
}

}  // namespace engine::ui
