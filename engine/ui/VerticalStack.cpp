#include "engine/ui/VerticalStack.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

KORVANE_REGISTER(VerticalStack)

void VerticalStack::describe(TypeInfo<VerticalStack>& t) {
  t.field("spacing", &VerticalStack::spacing)
      .field("padding", &VerticalStack::padding)
      .field("fromBottom", &VerticalStack::fromBottom);
}

void VerticalStack::layout() {
  const auto* own = sceneObject()->getComponent<UiRect>();
  if (!own) return;
  const float height = own->size.y;
  std::vector<UiRect*> rows;
  for (Transform* child : transform()->children())
    if (child->sceneObject()->activeSelf())
      if (auto* r = child->sceneObject()->getComponent<UiRect>()) rows.push_back(r);
  // `edge` is the distance of the next row's near side from the parent's bottom (fromBottom)
  // or top edge.
  float edge = padding;
  auto place = [&](UiRect* r) {
    const float h = r->size.y;
    const float bottom = fromBottom ? edge : height - edge - h;
    // pivot point = anchor * height + position; its rectangle starts pivot * h below it.
    r->position.y = bottom + r->pivot.y * h - r->anchor.y * height;
    edge += h + spacing;
  };
  if (fromBottom) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) place(*it);
  } else {
    for (UiRect* r : rows) place(r);
  }
}

}  // namespace engine::ui
