#pragma once
// How the main camera sees characters: viewport points (x and y 0..1 across the screen, z the
// depth; all zero without a main camera) and the in-sight test used for on-screen markers.
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace kits::ai::character_view {

engine::Camera* mainCamera();

// The viewport point of a world position through the main camera; (0, 0, 0) without one.
glm::vec3 viewportPoint(const glm::vec3& world);

// Whether the main camera sees the character: its feet or its head (`height` above its
// position) lies in front of the camera inside the viewport widened by `margin` on every side
// (a negative margin narrows it), with nothing but the character's own colliders between the
// camera and that point. False without a main camera.
bool isInSight(const engine::SceneObject& character, float height, float margin);

}  // namespace kits::ai::character_view
