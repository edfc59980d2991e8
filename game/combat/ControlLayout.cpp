#include "game/combat/ControlLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "game/combat/ControlOptions.h"

void ControlLayout::describe(engine::TypeInfo<ControlLayout>& t) {
  t.field("Stick", &ControlLayout::Stick)
      .field("FloatingArea", &ControlLayout::FloatingArea)
      .operation("apply", &ControlLayout::apply);
}

KORVANE_REGISTER(ControlLayout)

void ControlLayout::enabled() {
  apply();
}

void ControlLayout::apply() {
  if (original_.empty())
    for (engine::ui::UiRect* r : sceneObject()->getComponentsInChildren<engine::ui::UiRect>(true)) {
      if (r->sceneObject() == sceneObject()) continue;
      original_.push_back({r, r->anchor, r->position, r->size, r->pivot});
    }
  const bool floating = ControlOptions::floatingStick();
  const bool mirrored = ControlOptions::leftHanded();
  engine::ui::UiRect* stickRect = Stick ? Stick->getComponent<engine::ui::UiRect>() : nullptr;
  for (const Placement& p : original_) {
    if (!p.rect) continue;
    engine::ui::UiRect& r = *p.rect;
    r.anchor = p.anchor;
    r.position = p.position;
    r.size = p.size;
    r.pivot = p.pivot;
    if (floating && &r == stickRect) {
      r.anchor = {0, 0};
      r.pivot = {0, 0};
      r.position = {0, 0};
      r.size = FloatingArea;
    }
    // Only the controls directly under the root move; what lies inside them follows.
    if (mirrored && r.sceneObject()->transform().parent() == &sceneObject()->transform()) {
      r.anchor.x = 1 - r.anchor.x;
      r.position.x = -r.position.x;
      r.pivot.x = 1 - r.pivot.x;
    }
  }
  if (Stick) Stick->Floating = floating;
}
