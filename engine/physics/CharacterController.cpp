/*
 * Slides an upright capsule along solid obstacles by advancing it in short sub-steps and pushing
 * it back out wherever it sinks in. The capsule from worldShape() and copies of the nearby
 * obstacle shapes are worked on apart from the scene, and the transform is written once at the
 * end. Contact flags and velocity describe the latest move() call.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

void CharacterController::describe(TypeInfo<CharacterController>& t) {
  t.base<Collider>()
      .field("radius", &CharacterController::radius)
      .field("height", &CharacterController::height)
      .field("slopeLimit", &CharacterController::slopeLimit);
}

}  // namespace engine

KORVANE_REGISTER(engine::CharacterController)

namespace engine {
namespace {
// Surfaces this close count as touched (standing on ground without pressing into it).
constexpr float kSkin = 0.02f;
constexpr int kMaxSubSteps = 64;
constexpr int kResolvePasses = 4;
}  // namespace

// The ends are offset along world Y, so rotation can only shift the centre. With default sizes at
// unit scale, half = 2 * 0.5 - 0.5 = 0.5; a height below twice the radius clamps half to 0 and
// leaves a sphere.
geom::Shape CharacterController::worldShape() const {
  const Transform& t = *transform();
  glm::vec3 s = glm::abs(t.lossyScale());
  float r = std::abs(radius) * std::max(s.x, s.z);
  float half = std::max(0.0f, std::abs(height) * s.y * 0.5f - r);
  glm::vec3 c = t.transformPoint(center);
  return geom::Shape::capsule(c - glm::vec3(0, half, 0), c + glm::vec3(0, half, 0), r);
}

int CharacterController::move(const glm::vec3& delta) {
  // Cleared before the scene check, so a call outside the scene leaves no stale ground contact or
  // speed.
  flags_ = 0;
  velocity_ = glm::vec3(0);
  PhysicsScene* scene = inScene() ? world().findSystem<PhysicsScene>() : nullptr;
  if (!scene) return 0;
  Transform& t = *transform();
  const glm::vec3 start = t.position();
  geom::Shape shape = worldShape();

  // Gather the solid colliders near the path once; they stay still during the move.
  geom::Bounds from = shape.bounds();
  geom::Shape end = shape;
  end.translate(delta);
  geom::Bounds to = end.bounds();
  glm::vec3 lo = glm::min(from.min(), to.min()) - glm::vec3(kSkin);
  glm::vec3 hi = glm::max(from.max(), to.max()) + glm::vec3(kSkin);
  geom::Bounds sweep{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  nearby_.clear();
  for (Collider* c : scene->collidersNear(lo, hi)) {
    if (c == this || c->isTrigger || c->transform()->isChildOf(t)) continue;
    const geom::Shape& s = c->cachedWorldShape();
    if (s.bounds().intersects(sweep)) nearby_.push_back(s);
  }

  const float cosLimit = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
  float length = glm::length(delta);
  int steps = 1;
  // Half a radius per sub-step until the cap: radius 0.5 and a delta of length 1 give 4. A
  // near-zero radius skips the division.
  if (shape.radius > 1e-6f)
    steps =
        std::clamp(static_cast<int>(std::ceil(length / (0.5f * shape.radius))), 1, kMaxSubSteps);
  glm::vec3 moved(0);
  auto push = [&](const glm::vec3& d) {
    shape.translate(d);
    moved += d;
  };
  for (int s = 0; s < steps; ++s) {
    push(delta / static_cast<float>(steps));
    // Leaving one obstacle can press the capsule into another, so passes repeat until none pushes.
    for (int pass = 0; pass < kResolvePasses; ++pass) {
      bool pushed = false;
      for (const geom::Shape& obstacle : nearby_) {
        geom::ContactInfo info;
        if (!geom::contact(shape, obstacle, kSkin, info)) continue;
        const glm::vec3& n = info.normal;
        bool ground = n.y >= cosLimit && n.y > 1e-3f;
        // Set before the separation test, so a surface within the skin counts as touched without
        // pushing.
        flags_ |= ground ? kCollidedBelow : n.y < -0.5f ? kCollidedAbove : kCollidedSides;
        if (info.separation >= 0) continue;
        float depth = -info.separation;
        glm::vec3 flat(n.x, 0, n.z);
        float flatLength = glm::length(flat);
        // A rise of depth / n.y clears the overlap along the normal: depth 0.04 at n.y 0.8 lifts
        // by 0.05.
        if (ground && n.y > 0.5f) {
          // Straight up, so that standing on a slope does not slide down it.
          push(glm::vec3(0, depth / n.y, 0));
        } else if (!ground && n.y > 0 && flatLength > 0.5f) {
          // Too steep to stand on: acts as a wall, no climbing.
          push(flat / flatLength * (depth / flatLength));
        } else {
          push(n * depth);
        }
        pushed = true;
      }
      if (!pushed) break;
    }
  }
  t.setPosition(start + moved);
  double dt = world().deltaTime();
  // Measured from the corrected movement, not the requested delta.
  velocity_ = dt > 0 ? moved / static_cast<float>(dt) : glm::vec3(0);
  return flags_;
}

}  // namespace engine
