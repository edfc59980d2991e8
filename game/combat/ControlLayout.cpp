/*
 * Lays out the on-screen controls from their original placements, the player's saved tweaks and
 * the stick and handedness options. The first run records the placements, and each run starts
 * again from that record, so repeated calls do not pile up offsets, scales or mirroring.
 */
#include "game/combat/ControlLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "game/combat/ControlOptions.h"
#include "game/combat/HudLayout.h"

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
  applyWith(hud_layout::load());
}

void ControlLayout::applyWith(const hud_layout::Layout& tweaks) {
  // Must happen before anything is moved. Once filled, the record is not taken again, so
  // rectangles added later are not laid out here.
  if (original_.empty())
    for (engine::ui::UiRect* r : sceneObject()->getComponentsInChildren<engine::ui::UiRect>(true)) {
      if (r->sceneObject() == sceneObject()) continue;
      const auto* image = r->getComponent<engine::ui::Image>();
      original_.push_back(
          {r, r->anchor, r->position, r->size, r->pivot, image ? image->color.a : 1.0f});
    }
  const bool floating = ControlOptions::floatingStick();
  const bool mirrored = ControlOptions::leftHanded();
  for (const Placement& p : original_) {
    if (!p.rect) continue;
    engine::ui::UiRect& r = *p.rect;
    r.anchor = p.anchor;
    r.position = p.position;
    r.size = p.size;
    r.pivot = p.pivot;
    const bool top = r.sceneObject()->transform().parent() == &sceneObject()->transform();
    float alpha = p.alpha;
    if (auto it = tweaks.find(r.sceneObject()->name); top && it != tweaks.end()) {
      // Added before the mirroring below, so for a left-handed layout a tweak of 20 to the right
      // ends up as 20 to the left.
      r.position += it->second.offset;
      r.size *= it->second.scale;
      alpha *= it->second.alpha;
    }
    if (auto* image = r.getComponent<engine::ui::Image>()) image->color.a = alpha;
    // Only the controls directly under the root move; what lies inside them follows.
    if (mirrored && top) {
      // Anchor 0.1, position 40 and pivot 0 become 0.9, -40 and 1: the same gap, measured from the
      // opposite edge.
      r.anchor.x = 1 - r.anchor.x;
      r.position.x = -r.position.x;
      r.pivot.x = 1 - r.pivot.x;
    }
  }
  if (Stick) {
    Stick->Floating = floating;
    Stick->LandingArea = floating ? FloatingArea : glm::vec2{0, 0};
    Stick->LandingOnRight = mirrored;
  }
}
