#pragma once
// World-space collision shapes and the exact geometric tests the physics runs on them:
// ray and sphere casts, overlaps and contacts (normal, separation, point).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::geom {

// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 center{0, 0, 0};
  glm::vec3 extents{0, 0, 0};  // half the size
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  bool contains(const glm::vec3& p) const;
  bool intersects(const Bounds& other) const;
};

// An oriented box, or a capsule (a segment swept by a radius). A sphere is a capsule whose
// segment has zero length.
struct Shape {
  enum class Kind { Box, Capsule };
  Kind kind = Kind::Capsule;
  // Box: centre, orientation and half extents.
  glm::vec3 center{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 halfExtents{0, 0, 0};
  // Capsule: segment ends and radius.
  glm::vec3 a{0, 0, 0}, b{0, 0, 0};
  float radius = 0;

  static Shape box(const glm::vec3& center, const glm::quat& rotation,
                   const glm::vec3& halfExtents);
  static Shape sphere(const glm::vec3& center, float radius);
  static Shape capsule(const glm::vec3& a, const glm::vec3& b, float radius);

  void translate(const glm::vec3& delta);
  Bounds bounds() const;
  // The smallest half size across the shape (how far it may move before it can tunnel).
  float thickness() const;
};

struct ShapeHit {
  float distance = 0;
  glm::vec3 point{0, 0, 0};
  glm::vec3 normal{0, 0, 0};
};

// Casts a ray (unit direction) against the shape. A ray starting inside hits at distance 0,
// at its origin, with the normal facing back along the ray.
bool raycast(const Shape& shape, const glm::vec3& origin, const glm::vec3& direction,
             float maxDistance, ShapeHit& hit);

// Sweeps a sphere along a ray (unit direction). Exact for every shape (a box is swept as
// its rounded Minkowski sum). A sphere that starts overlapping hits at distance 0 with the
// point at its centre and the normal facing back along the ray. `point` is on the surface of
// the shape that was hit; `distance` is how far the sphere centre travelled.
bool sphereCast(const Shape& shape, const glm::vec3& origin, float radius,
                const glm::vec3& direction, float maxDistance, ShapeHit& hit);

struct ContactInfo {
  glm::vec3 point{0, 0, 0};   // midway between the two surfaces
  glm::vec3 normal{0, 1, 0};  // unit, from shape b toward shape a
  float separation = 0;       // distance between the surfaces; negative when they overlap
};

// Whether shapes a and b are within `margin` of each other, with the contact that pushes a
// out of b. Exact for capsules and spheres against anything; box against box uses the
// separating axes (exact normal and depth, approximate point).
bool contact(const Shape& a, const Shape& b, float margin, ContactInfo& out);

// Signed distance from `p` to the surface of a box shape (negative inside), with the outward
// direction of steepest increase.
float boxSignedDistance(const Shape& box, const glm::vec3& p, glm::vec3* normal = nullptr);

// The point of the shape nearest to `p` (p itself when inside).
glm::vec3 closestPoint(const Shape& shape, const glm::vec3& p);

// Closest points of two segments [p0,p1] and [q0,q1].
void closestPointsOnSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                             const glm::vec3& q1, glm::vec3& onP, glm::vec3& onQ);
glm::vec3 closestPointOnSegment(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& x);

}  // namespace engine::geom
