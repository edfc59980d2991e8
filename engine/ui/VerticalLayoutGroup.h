#pragma once
// Stacks the shown children of its object (those with a RectTransform) in a column inside
// its own rectangle, in child order, `spacing` pixels apart and `padding` pixels from the
// edge: from the top down, or (`fromBottom`) with the last child at the bottom and the
// earlier ones above it, as a chat does, where rows past the top edge leave the view. Only
// the vertical positions are set, after every frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {

class VerticalLayoutGroup : public Behaviour {
 public:
  static void describe(TypeInfo<VerticalLayoutGroup>& t);
  float spacing = 10;
  float padding = 10;
  bool fromBottom = false;

  // Places the children now.
  void layout();

 protected:
  void onEnable() override { layout(); }
  void lateUpdate() override { layout(); }
};

}  // namespace engine::ui
