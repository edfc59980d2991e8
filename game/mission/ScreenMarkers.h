#pragma once
// Screen placement shared by the enemy and objective markers. Screen points are pixels from
// the bottom-left corner with z the depth in front of the camera.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace screen_markers {

// Strictly inside the screen and in front of the camera.
bool isOnScreen(const glm::vec3& p, glm::vec2 screen);

// Where the off-screen marker goes for projected point `p`: pinned `margin` pixels inside the
// edge on each axis where the point lies outside. A point behind the camera is tested
// mirrored, but an axis that is not pinned keeps the projected coordinate.
glm::vec2 offscreenPosition(const glm::vec3& p, glm::vec2 screen, float margin);

// Puts a marker image at a screen point. Markers live in a full-screen container, so the
// image's UiRect is anchored at the container's bottom-left corner (0, 0) and its
// position is then the point in screen pixels. A UiRect is added if the image has none.
void placeMarker(engine::ui::Image& marker, glm::vec2 point);

// Shows or hides the marker's object.
void showMarker(engine::ui::Image& marker, bool shown);

}  // namespace screen_markers
