#include "engine/ui/UiRect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine::ui {

void UiRect::describe(TypeInfo<UiRect>& t) {
  t.field("anchor", &UiRect::anchor)
      .field("position", &UiRect::position)
      .field("size", &UiRect::size)
      .field("pivot", &UiRect::pivot)
      .field("stretch", &UiRect::stretch);
}

KORVANE_REGISTER(UiRect)

namespace {
UiRect::Rect screenOf(const UiRect& rect) {
  glm::vec2 size{0, 0};
  if (rect.sceneObject())
    size = rect.world().screenSize();
  else if (World::hasCurrent())
    size = World::current().screenSize();
  return {{0, 0}, size};
}

// The nearest ancestor's UiRect (objects without one in between are skipped).
const UiRect* parentRect(const UiRect& rect) {
  if (!rect.sceneObject()) return nullptr;
  for (Transform* t = rect.transform()->parent(); t; t = t->parent())
    if (const auto* r = t->sceneObject()->getComponent<UiRect>()) return r;
  return nullptr;
}
}  // namespace

UiRect::Rect UiRect::screenRect() const {
  const UiRect* parent = parentRect(*this);
  const Rect area = parent ? parent->screenRect() : screenOf(*this);
  if (stretch) return area;
  const glm::vec2 pivotPoint = area.min + anchor * area.size + position;
  return {pivotPoint - pivot * size, size};
}

}  // namespace engine::ui
