#pragma once
// A perspective camera. Projects world points to screen pixels (origin bottom left, z = depth
// in front of the camera) and to viewport coordinates (0..1).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
template <class T>
class TypeInfo;

class Camera : public Behaviour {
 public:
  static void describe(TypeInfo<Camera>& t);
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f, farClip = 1000;
  float depth = 0;  // the highest enabled camera is the main one
  Color background = Color::black();

  glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
  // A ray from the camera through a screen pixel: origin and direction.
  void screenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const;
  float aspect() const;

  // The enabled camera tagged "MainCamera", else the enabled camera of highest depth.
  static Camera* main();

 protected:
  // Enabled cameras keep themselves in a per-world list, so that main() needs no search.
  void enabled() override;
  void disabled() override;
};

}  // namespace engine
