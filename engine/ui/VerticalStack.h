#pragma once
// Stacks the shown children of its object (those with a UiRect) in a column inside
// its own rectangle, in child order, `spacing` pixels apart and `padding` pixels from the
// edge: from the top down, or (`fromBottom`) with the last child at the bottom and the
// earlier ones above it, as a chat does, where rows past the top edge leave the view. Only
// the vertical positions are set, after every frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {

class VerticalStack : public Behaviour {
 public:
  static void describe(TypeInfo<VerticalStack>& t);
  float spacing = 10;
  float padding = 10;
  bool fromBottom = false;

  // Places the children now.
  void layout();

 protected:
  void enabled() override { layout(); }
  void afterUpdate() override { layout(); }
};

}  // namespace engine::ui
