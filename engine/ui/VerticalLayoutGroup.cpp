#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

KORVANE_REGISTER(VerticalLayoutGroup)

void VerticalLayoutGroup::describe(TypeInfo<VerticalLayoutGroup>& t) {
  t.field("spacing", &VerticalLayoutGroup::spacing)
      .field("padding", &VerticalLayoutGroup::padding)
      .field("fromBottom", &VerticalLayoutGroup::fromBottom);
}

void VerticalLayoutGroup::layout() {
  const auto* own = gameObject()->getComponent<RectTransform>();
  if (!own) return;
  const float height = own->size.y;
  std::vector<RectTransform*> rows;
  for (Transform* child : transform()->children())
    if (child->gameObject()->activeSelf())
      if (auto* r = child->gameObject()->getComponent<RectTransform>()) rows.push_back(r);
  // `edge` is the distance of the next row's near side from the parent's bottom (fromBottom)
  // or top edge.
  float edge = padding;
  auto place = [&](RectTransform* r) {
    const float h = r->size.y;
    const float bottom = fromBottom ? edge : height - edge - h;
    // pivot point = anchor * height + position; its rectangle starts pivot * h below it.
    r->position.y = bottom + r->pivot.y * h - r->anchor.y * height;
    edge += h + spacing;
  };
  if (fromBottom) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) place(*it);
  } else {
    for (RectTransform* r : rows) place(r);
  }
}

}  // namespace engine::ui
