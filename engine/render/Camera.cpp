/*
 * Converts points between world, viewport and screen space, and picks the main camera from a
 * per-world list that enabled() and disabled() maintain. Both directions use the same half height
 * and aspect ratio, so viewportToWorldPoint() undoes worldToViewportPoint() except very near the
 * camera's own plane. The screen variants scale by the screen size around the viewport ones, while
 * screenPointToRay() does its own projection at depth 1.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {

void Camera::describe(TypeInfo<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("depth", &Camera::depth)
      .field("background", &Camera::background);
}

KORVANE_REGISTER(Camera)

namespace {
// Half the view height at depth 1.
float halfHeightAtUnitDepth(float fieldOfView) {
  // The clamp keeps the tangent finite and above zero, since callers divide by it. At 60 degrees
  // the result is tan(30) = 0.577, a view 1.155 high at depth 1.
  const float fov = std::clamp(fieldOfView, 1e-5f, 179.0f);
  return std::tan(glm::radians(fov) * 0.5f);
}

// Depth used as a divisor: a point in the camera's own plane projects as if just off it.
float safeDepth(float z) {
  constexpr float kMin = 1e-6f;
  if (std::abs(z) >= kMin) return z;
  // signbit keeps the side of the plane, even for -0.0, so x and y do not flip for a point just
  // behind it.
  return std::signbit(z) ? -kMin : kMin;
}

glm::vec2 screenSizeOf(const Component& c) {
  if (c.sceneObject()) return c.world().screenSize();
  if (World::hasCurrent()) return World::current().screenSize();
  return {0, 0};
}
}  // namespace

// The view ignores the transform's scale: only position and rotation place the camera.
float Camera::aspect() const {
  const glm::vec2 size = screenSizeOf(*this);
  // Callers divide by the aspect, so an unknown or empty screen counts as square.
  if (size.x <= 0 || size.y <= 0) return 1;
  return size.x / size.y;
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
  const Transform& t = *transform();
  const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  const float h = halfHeightAtUnitDepth(fieldOfView);
  const float z = safeDepth(local.z);
  // Dividing by the full view size at that depth maps the edges to 0 and 1: at 60 degrees and
  // depth 10, local y = 5.77 gives 0.5 + 5.77 / 11.55 = 1. The returned z is the unadjusted depth,
  // negative behind the camera, where x and y come out mirrored.
  return {0.5f + local.x / (2 * z * h * aspect()), 0.5f + local.y / (2 * z * h), local.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = worldToViewportPoint(world);
  const glm::vec2 size = screenSizeOf(*this);
  return {v.x * size.x, v.y * size.y, v.z};
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& viewport) const {
  const Transform& t = *transform();
  const float h = halfHeightAtUnitDepth(fieldOfView);
  const float z = viewport.z;
  const glm::vec3 local{(viewport.x - 0.5f) * 2 * z * h * aspect(), (viewport.y - 0.5f) * 2 * z * h,
                        z};
  return t.position() + t.rotation() * local;
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 size = screenSizeOf(*this);
  // Without a screen size the point falls back to the centre of the view.
  const float vx = size.x > 0 ? screen.x / size.x : 0.5f;
  const float vy = size.y > 0 ? screen.y / size.y : 0.5f;
  return viewportToWorldPoint({vx, vy, screen.z});
}

void Camera::screenPointToRay(const glm::vec2& screen, glm::vec3& origin,
                              glm::vec3& direction) const {
  const Transform& t = *transform();
  const glm::vec2 size = screenSizeOf(*this);
  const float vx = size.x > 0 ? screen.x / size.x : 0.5f;
  const float vy = size.y > 0 ? screen.y / size.y : 0.5f;
  const float h = halfHeightAtUnitDepth(fieldOfView);
  // The direction through the pixel at depth 1; the ray starts on the near plane.
  const glm::vec3 local{(vx - 0.5f) * 2 * h * aspect(), (vy - 0.5f) * 2 * h, 1};
  // Scaling before normalizing puts the origin at depth nearClip, on the flat near plane; a unit
  // vector would land short of it away from the centre.
  origin = t.position() + t.rotation() * (local * nearClip);
  direction = glm::normalize(t.rotation() * local);
}

namespace {
// The enabled cameras of a world, in the order they were enabled.
class CameraList : public WorldSystem {
 public:
  explicit CameraList(World&) {}
  std::vector<Camera*> cameras;
};
}  // namespace

void Camera::enabled() {
  world().system<CameraList>().cameras.push_back(this);
}

void Camera::disabled() {
  auto& list = world().system<CameraList>().cameras;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Camera::main() {
  if (!World::hasCurrent()) return nullptr;
  CameraList* list = World::current().findSystem<CameraList>();
  if (!list) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : list->cameras) {
    // Being listed is not enough: a camera awaiting destruction, or whose object is, must not be
    // returned.
    if (!c->isActiveAndEnabled() || c->destroyPending() || c->sceneObject()->destroyPending())
      continue;
    // The first tagged camera in enabling order wins at once, whatever its depth.
    if (c->sceneObject()->compareTag("MainCamera")) return c;
    // The strict comparison leaves ties to the camera enabled earlier: of depths 0, 5, 5 the
    // second is chosen.
    if (!best || c->depth > best->depth) best = c;
  }
  return best;
}

}  // namespace engine
