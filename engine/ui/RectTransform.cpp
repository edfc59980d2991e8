/*
 * Resolves a rectangle against its nearest ancestor that has a RectTransform, recursing until none
 * is left and the screen size is the starting area. Nothing is cached, so a call walks the whole
 * chain and sees the fields as they are now.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine::ui {

void RectTransform::describe(TypeInfo<RectTransform>& t) {
  t.field("anchor", &RectTransform::anchor)
      .field("position", &RectTransform::position)
      .field("size", &RectTransform::size)
      .field("pivot", &RectTransform::pivot)
      .field("stretch", &RectTransform::stretch);
}

KORVANE_REGISTER(RectTransform)

namespace {
RectTransform::Rect screenOf(const RectTransform& rect) {
  glm::vec2 size{0, 0};
  // Without a game object the current world's screen is used; with no current world either, the
  // area is 0 by 0.
  if (rect.gameObject())
    size = rect.world().screenSize();
  else if (World::hasCurrent())
    size = World::current().screenSize();
  return {{0, 0}, size};
}

// The nearest ancestor's RectTransform (objects without one in between are skipped).
const RectTransform* parentRect(const RectTransform& rect) {
  if (!rect.gameObject()) return nullptr;
  for (Transform* t = rect.transform()->parent(); t; t = t->parent())
    if (const auto* r = t->gameObject()->getComponent<RectTransform>()) return r;
  return nullptr;
}
}  // namespace

RectTransform::Rect RectTransform::screenRect() const {
  const RectTransform* parent = parentRect(*this);
  const Rect area = parent ? parent->screenRect() : screenOf(*this);
  if (stretch) return area;
  // In an area 800 wide starting at 0, anchor 0.5, position 10, size 100 and pivot 0.5 put the
  // pivot at 410 and the left edge at 360.
  const glm::vec2 pivotPoint = area.min + anchor * area.size + position;
  return {pivotPoint - pivot * size, size};
}

}  // namespace engine::ui
