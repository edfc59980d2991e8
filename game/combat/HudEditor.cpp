/*
 * Lets the player rearrange the on-screen controls by working on a copy of the stored layout.
 * BeginEdit loads the copy and suspends the touch controls, the update selects and drags, and the
 * size and opacity buttons change the selected entry. Changes are shown through ControlLayout at
 * once but reach the preferences only in Done. Both ways out, Done and being disabled, must lift
 * the suspension, or the controls would stay dead.
 */
#include "game/combat/HudEditor.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "kits/touch/TouchControls.h"

void HudEditor::describe(engine::TypeInfo<HudEditor>& t) {
  using H = HudEditor;
  t.field("Layout", &H::Layout)
      .operation("BeginEdit", &H::BeginEdit)
      .operation("Done", &H::Done)
      .operation("Bigger", &H::Bigger)
      .operation("Smaller", &H::Smaller)
      .operation("Fade", &H::Fade)
      .operation("ResetLayout", &H::ResetLayout);
}

KORVANE_REGISTER(HudEditor)

void HudEditor::BeginEdit() {
  editing_ = true;
  // Starts from the stored layout, so changes from an earlier edit that was never saved are
  // dropped.
  layout_ = hud_layout::load();
  selected_.clear();
  finger_ = -1;
  // A finger dragging a control must not also press, hold or steer it.
  kits::touch::TouchControls::registry(world()).setSuspended(true);
}

void HudEditor::Done() {
  // Without this, a Done with no edit under way would overwrite the stored layout with whatever
  // the copy holds.
  if (!editing_) return;
  editing_ = false;
  finger_ = -1;
  kits::touch::TouchControls::registry(world()).setSuspended(false);
  hud_layout::save(layout_);
}

void HudEditor::disabled() {
  // Hidden while editing (the scene left): the controls answer again, nothing is saved.
  if (!editing_) return;
  editing_ = false;
  finger_ = -1;
  kits::touch::TouchControls::registry(world()).setSuspended(false);
}

// Shown at once, saved on Done.
void HudEditor::changed() {
  if (editing_ && Layout) Layout->applyWith(layout_);
}

void HudEditor::Bigger() {
  if (selected_.empty()) return;
  // A control without an entry gets one here with the defaults: no offset, scale 1, full opacity.
  HudTweak& t = layout_[selected_];
  // The limit cuts the last step short: 1.95 goes to 2, not 2.05.
  t.scale = std::min(hud_layout::kMaxScale, t.scale + 0.1f);
  changed();
}

void HudEditor::Smaller() {
  if (selected_.empty()) return;
  HudTweak& t = layout_[selected_];
  t.scale = std::max(hud_layout::kMinScale, t.scale - 0.1f);
  changed();
}

void HudEditor::Fade() {
  if (selected_.empty()) return;
  HudTweak& t = layout_[selected_];
  // The thresholds lie between the steps, so float noise cannot stall the round 1, 0.6, 0.3, 1,
  // and a stored value in between, such as 0.5, joins it at 0.3.
  t.alpha = t.alpha > 0.8f ? 0.6f : t.alpha > 0.45f ? 0.3f : 1.0f;
  changed();
}

void HudEditor::ResetLayout() {
  layout_.clear();
  selected_.clear();
  // The stored layout is deleted immediately, without waiting for Done.
  hud_layout::reset();
  if (Layout) Layout->apply();
}

void HudEditor::update() {
  if (!editing_ || !Layout) return;
  for (const engine::Touch& touch : world().input().touches()) {
    // Only one finger drags at a time; others that come down meanwhile are passed over.
    if (touch.phase == engine::TouchPhase::Began && finger_ < 0) {
      // The topmost control under the finger: the last child drawn.
      const auto& children = Layout->sceneObject()->transform().children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::SceneObject* child = (*it)->sceneObject();
        const auto* rect = child->getComponent<engine::ui::UiRect>();
        // Hidden controls and children without a rectangle cannot be picked, so the search goes on
        // to what lies beneath them.
        if (child->activeSelf() && rect && rect->screenRect().contains(touch.position)) {
          selected_ = child->name;
          finger_ = touch.fingerId;
          break;
        }
      }
    } else if (touch.fingerId == finger_) {
      if (touch.phase == engine::TouchPhase::Moved) {
        // The movements since the last frame add up on top of the offset the control already had.
        layout_[selected_].offset += touch.deltaPosition;
        changed();
      } else if (touch.phase == engine::TouchPhase::Ended) {
        // The selection outlives the lift, so that Bigger, Smaller and Fade still know their
        // control.
        finger_ = -1;
      }
    }
  }
}
