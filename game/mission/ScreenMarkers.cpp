/*
 * Turns a camera-projected point into a visibility test or a pinned edge position, and writes the
 * result to a marker's object; no state is kept between calls.
 */
#include "game/mission/ScreenMarkers.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace screen_markers {

bool isOnScreen(const glm::vec3& p, glm::vec2 screen) {
  return p.z > 0 && p.x > 0 && p.x < screen.x && p.y > 0 && p.y < screen.y;
}

glm::vec2 offscreenPosition(const glm::vec3& p, glm::vec2 screen, float margin) {
  // On a 1920 by 1080 screen with margin 10, (2500, 500) in front of the camera gives (1910, 500);
  // behind it the test point is (-2500, -500), giving (10, 10).
  const glm::vec2 test = p.z < 0 ? glm::vec2(-p.x, -p.y) : glm::vec2(p.x, p.y);
  glm::vec2 out(p.x, p.y);
  if (test.x > screen.x) out.x = screen.x - margin;
  if (test.x < 0) out.x = margin;
  if (test.y > screen.y) out.y = screen.y - margin;
  if (test.y < 0) out.y = margin;
  return out;
}

void placeMarker(engine::ui::Image& marker, glm::vec2 point) {
  engine::SceneObject& object = *marker.sceneObject();
  auto* rect = object.getComponent<engine::ui::UiRect>();
  if (!rect) rect = object.addComponent<engine::ui::UiRect>();
  rect->anchor = {0, 0};
  rect->position = point;
}

void showMarker(engine::ui::Image& marker, bool shown) {
  marker.sceneObject()->setActive(shown);
}

}  // namespace screen_markers
