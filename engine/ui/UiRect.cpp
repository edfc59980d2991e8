/*
 * Works out screen rectangles by recursion: an object asks its nearest ancestor that has a
 * rectangle, and a root starts from the whole screen. Nothing is cached, so each call walks up the
 * hierarchy again and sees the current values.
 */
#include "engine/ui/UiRect.h"

#include <glm/common.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine::ui {

void UiRect::describe(TypeInfo<UiRect>& t) {
  t.field("anchor", &UiRect::anchor)
      .field("position", &UiRect::position)
      .field("size", &UiRect::size)
      .field("pivot", &UiRect::pivot)
      .field("stretch", &UiRect::stretch)
      .field("safeArea", &UiRect::safeArea);
}

KORVANE_REGISTER(UiRect)

namespace {
UiRect::Rect screenOf(const UiRect& rect) {
  // Stays zero for a rectangle that is in no scene while no world is current.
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
  if (stretch && safeArea && sceneObject()) {
    const Rect safe = safeAreaRect(world());
    const glm::vec2 low = glm::max(area.min, safe.min);
    const glm::vec2 high = glm::min(area.min + area.size, safe.min + safe.size);
    // An area wholly outside the safe part would give a negative size; it becomes empty instead.
    return {low, glm::max(high - low, glm::vec2{0, 0})};
  }
  if (stretch) return area;
  // In an 800 by 600 area at the origin, the default fields put the pivot point at (400, 300) and
  // the min corner at (350, 250).
  const glm::vec2 pivotPoint = area.min + anchor * area.size + position;
  return {pivotPoint - pivot * size, size};
}

UiRect::Rect safeAreaRect(const World& world) {
  const glm::vec2 screen = world.screenSize();
  // Negative insets count as zero. The order is left, top, right, bottom, and since y runs
  // upwards, the bottom inset raises the low corner.
  const glm::vec4 inset = glm::max(world.safeAreaInsets(), glm::vec4{0});
  const glm::vec2 low{inset.x, inset.w};
  const glm::vec2 high{screen.x - inset.z, screen.y - inset.y};
  return {low, glm::max(high - low, glm::vec2{0, 0})};
}

}  // namespace engine::ui
