/*
 * Builds world-space boxes and capsules and answers bounds and nearest-point questions about them.
 * Point queries on a box turn the point into the box's own frame, where each axis is handled
 * alone, then turn the result back. For a capsule, the nearest point on its segment is found first
 * and the radius applied after. The factories make sizes non-negative and rotations unit length,
 * which these queries rely on.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine::geom {
namespace {
constexpr float kEpsilon = 1e-9f;
// Zero counts as positive, so a point at a box's exact centre still gets a nonzero normal.
float signOf(float v) {
  return v < 0 ? -1.0f : 1.0f;
}
}  // namespace

bool Bounds::contains(const glm::vec3& p) const {
  glm::vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
  glm::vec3 d = glm::abs(center - o.center), e = extents + o.extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Shape Shape::box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
  Shape s;
  s.kind = Kind::Box;
  s.center = center;
  // Queries undo the rotation with its conjugate, which is the inverse only at unit length.
  s.rotation = glm::normalize(rotation);
  s.halfExtents = glm::abs(halfExtents);
  return s;
}

Shape Shape::sphere(const glm::vec3& center, float radius) {
  return capsule(center, center, radius);
}

Shape Shape::capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
  Shape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = std::abs(radius);
  return s;
}

void Shape::translate(const glm::vec3& delta) {
  center += delta;
  a += delta;
  b += delta;
}

Bounds Shape::bounds() const {
  if (kind == Kind::Capsule) {
    glm::vec3 lo = glm::min(a, b) - glm::vec3(radius), hi = glm::max(a, b) + glm::vec3(radius);
    return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  glm::mat3 r = glm::mat3_cast(rotation);
  glm::vec3 e(0);
  // Sums how far each rotated half axis reaches along a world axis: half extents (2, 1, 1) turned
  // 45 degrees about z reach 1.41 + 0.71 = 2.12 in x.
  for (int axis = 0; axis < 3; ++axis)
    for (int local = 0; local < 3; ++local)
      e[axis] += std::abs(r[local][axis]) * halfExtents[local];
  return Bounds{center, e};
}

float Shape::thickness() const {
  if (kind == Kind::Capsule) return radius;
  return std::min(halfExtents.x, std::min(halfExtents.y, halfExtents.z));
}

float boxSignedDistance(const Shape& box, const glm::vec3& p, glm::vec3* normal) {
  glm::vec3 q = glm::conjugate(box.rotation) * (p - box.center);
  glm::vec3 d = glm::abs(q) - box.halfExtents;
  glm::vec3 outside = glm::max(d, glm::vec3(0));
  float outsideLength = glm::length(outside);
  // Picks the face with the least depth. In a box of half extents 1, the point (0.5, 0, 0) gives d
  // = (-0.5, -1, -1), so the result is -0.5 with a +x normal.
  int deepest = d.x >= d.y ? (d.x >= d.z ? 0 : 2) : (d.y >= d.z ? 1 : 2);
  float inside = std::min(d[deepest], 0.0f);
  if (normal) {
    glm::vec3 local(0);
    if (outsideLength > kEpsilon) {
      local = glm::vec3(signOf(q.x), signOf(q.y), signOf(q.z)) * outside / outsideLength;
    } else {
      local[deepest] = signOf(q[deepest]);
    }
    *normal = box.rotation * local;
  }
  return outsideLength + inside;
}

glm::vec3 closestPointOnSegment(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& x) {
  glm::vec3 d = p1 - p0;
  float len2 = glm::dot(d, d);
  if (len2 <= kEpsilon) return p0;
  float t = std::clamp(glm::dot(x - p0, d) / len2, 0.0f, 1.0f);
  return p0 + d * t;
}

void closestPointsOnSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                             const glm::vec3& q1, glm::vec3& onP, glm::vec3& onQ) {
  glm::vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kEpsilon && e <= kEpsilon) {
    // Two points.
  } else if (a <= kEpsilon) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kEpsilon) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Scaled by a * e so that the parallel test depends on the angle, not on the segments'
      // lengths.
      if (denom > 1e-6f * a * e) {
        s = std::clamp((b * f - c * e) / denom, 0.0f, 1.0f);
      } else {
        // Parallel: take the middle of the stretch where they run side by side.
        float s0 = std::clamp(glm::dot(q0 - p0, d1) / a, 0.0f, 1.0f);
        // With P from x = 0 to 4 and Q from 2 to 6, s0 = 0.5 and s1 = 1, so s = 0.75 and both
        // points land at x = 3.
        float s1 = std::clamp(glm::dot(q1 - p0, d1) / a, 0.0f, 1.0f);
        s = (s0 + s1) * 0.5f;
      }
      t = (b * s + f) / e;
      // Clamping t moves the point on Q to an end, so s must be found again for that end.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  onP = p0 + d1 * s;
  onQ = q0 + d2 * t;
}

glm::vec3 closestPoint(const Shape& shape, const glm::vec3& p) {
  if (shape.kind == Shape::Kind::Box) {
    glm::vec3 q = glm::conjugate(shape.rotation) * (p - shape.center);
    q = glm::clamp(q, -shape.halfExtents, shape.halfExtents);
    return shape.center + shape.rotation * q;
  }
  glm::vec3 c = closestPointOnSegment(shape.a, shape.b, p);
  glm::vec3 d = p - c;
  float len = glm::length(d);
  // Returning here also keeps a zero length out of the division below.
  if (len <= shape.radius) return p;
  return c + d * (shape.radius / len);
}

}  // namespace engine::geom
