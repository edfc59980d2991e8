// Ray casts and sphere sweeps against single shapes.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/physics/Shape.h"

namespace engine::geom {
namespace {

constexpr float kEpsilon = 1e-9f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

float signOf(float v) {
  return v < 0 ? -1.0f : 1.0f;
}

// Entry of a ray that starts outside the sphere.
bool raySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t,
               glm::vec3& n) {
  // The direction must have unit length, since the quadratic leaves out its leading coefficient.
  // From (0,0,-5) along +z at a sphere of radius 1 around the origin, b = -5, cc = 24 and disc =
  // 1, so t = 4 and the normal is (0,0,-1).
  glm::vec3 m = o - c;
  float b = glm::dot(m, d);
  float cc = glm::dot(m, m) - r * r;
  // The start is outside and the ray heads away, so both roots would lie behind it.
  if (cc > 0 && b > 0) return false;
  float disc = b * b - cc;
  if (disc < 0) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  glm::vec3 out = o + d * t - c;
  float len = glm::length(out);
  // With a radius near zero the hit falls on the centre, which has no outward direction, so the
  // normal faces back along the ray.
  n = len > kEpsilon ? out / len : -d;
  return true;
}

// Entry of a ray that starts outside the capsule: the first of its two end spheres and its
// cylindrical body.
bool rayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
                float r, float& t, glm::vec3& n) {
  float best = kInfinity;
  glm::vec3 bestNormal(0);
  auto consider = [&](float tt, const glm::vec3& nn) {
    if (tt < best) {
      best = tt;
      bestNormal = nn;
    }
  };
  float ts;
  glm::vec3 ns;
  if (raySphere(o, d, a, r, ts, ns)) consider(ts, ns);
  glm::vec3 axis = b - a;
  float len2 = glm::dot(axis, axis);
  // Ends that coincide leave no axis to normalise; the shape is then just the sphere around a,
  // tested above.
  if (len2 > kEpsilon) {
    if (raySphere(o, d, b, r, ts, ns)) consider(ts, ns);
    float len = std::sqrt(len2);
    glm::vec3 u = axis / len;
    glm::vec3 m = o - a;
    // Removing the axial part of m and d turns the body into a circle test across the axis. With a
    // = (0,0,0), b = (0,2,0), r = 0.5 and a ray from (-3,1,0) along +x, qa = 1, qb = -3, qc = 8.75
    // and disc = 0.25, so tc = 2.5 at s = 1.
    float md = glm::dot(m, u), dd = glm::dot(d, u);
    glm::vec3 mp = m - u * md, dp = d - u * dd;
    float qa = glm::dot(dp, dp), qb = glm::dot(mp, dp), qc = glm::dot(mp, mp) - r * r;
    // A ray parallel to the axis would divide by almost zero here; the end spheres answer for it.
    if (qa > kEpsilon) {
      float disc = qb * qb - qa * qc;
      if (disc >= 0) {
        float tc = (-qb - std::sqrt(disc)) / qa;
        float s = md + tc * dd;
        // The circle test treats the cylinder as endless, so a crossing counts only between the
        // ends; the spheres cover the rest.
        if (tc >= 0 && s >= 0 && s <= len) {
          glm::vec3 radial = mp + dp * tc;
          float rl = glm::length(radial);
          consider(tc, rl > kEpsilon ? radial / rl : -d);
        }
      }
    }
  }
  if (best == kInfinity) return false;
  t = best;
  n = bestNormal;
  return true;
}

// Entry of a ray that starts outside an axis-aligned box centred at the origin.
bool raySlab(const glm::vec3& o, const glm::vec3& d, const glm::vec3& h, float& t, glm::vec3& n) {
  // The entry is the latest tNear of the three slabs and the exit the earliest tFar; axis records
  // which slab gave the entry, and so the normal. From (-3,0,0) along +x with half extents of 1, x
  // gives 2 and 4, so t = 2 and the normal is (-1,0,0).
  float tmin = -kInfinity, tmax = kInfinity;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces the ray stays between them or misses for good, and the
    // division below must be skipped.
    if (std::abs(d[i]) < kEpsilon) {
      if (std::abs(o[i]) > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
    float tNear = std::min(t1, t2), tFar = std::max(t1, t2);
    if (tNear > tmin) {
      tmin = tNear;
      axis = i;
    }
    tmax = std::min(tmax, tFar);
    if (tmin > tmax) return false;
  }
  if (tmax < 0 || axis < 0) return false;
  t = std::max(tmin, 0.0f);
  n = glm::vec3(0);
  n[axis] = -signOf(d[axis]);
  return true;
}

bool insideBoxLocal(const glm::vec3& q, const glm::vec3& h) {
  return std::abs(q.x) <= h.x && std::abs(q.y) <= h.y && std::abs(q.z) <= h.z;
}

void startInside(const glm::vec3& direction, const glm::vec3& point, ShapeHit& hit) {
  hit.distance = 0;
  hit.point = point;
  hit.normal = -direction;
}

}  // namespace

bool raycast(const Shape& shape, const glm::vec3& origin, const glm::vec3& direction,
             float maxDistance, ShapeHit& hit) {
  // The negated test also refuses a NaN length.
  if (!(maxDistance >= 0)) return false;
  float t;
  glm::vec3 n;
  if (shape.kind == Shape::Kind::Box) {
    // The conjugate undoes the rotation only if the quaternion has unit length. Rotation keeps
    // lengths, so t found in box space holds in world space too.
    glm::quat inv = glm::conjugate(shape.rotation);
    glm::vec3 o = inv * (origin - shape.center), d = inv * direction;
    // Starts inside are settled first because raySlab expects an outside origin.
    if (insideBoxLocal(o, shape.halfExtents)) {
      startInside(direction, origin, hit);
      return true;
    }
    if (!raySlab(o, d, shape.halfExtents, t, n) || t > maxDistance) return false;
    n = shape.rotation * n;
  } else {
    glm::vec3 c = closestPointOnSegment(shape.a, shape.b, origin);
    if (glm::distance(c, origin) <= shape.radius) {
      startInside(direction, origin, hit);
      return true;
    }
    if (!rayCapsule(origin, direction, shape.a, shape.b, shape.radius, t, n) || t > maxDistance)
      return false;
  }
  hit.distance = t;
  hit.point = origin + direction * t;
  hit.normal = n;
  return true;
}

bool sphereCast(const Shape& shape, const glm::vec3& origin, float radius,
                const glm::vec3& direction, float maxDistance, ShapeHit& hit) {
  // Without a radius there is nothing to grow the shape by, so the plain ray answers.
  if (radius <= 0) return raycast(shape, origin, direction, maxDistance, hit);
  if (!(maxDistance >= 0)) return false;
  float t = kInfinity;
  glm::vec3 n(0);
  if (shape.kind == Shape::Kind::Box) {
    if (boxSignedDistance(shape, origin) <= radius) {
      startInside(direction, closestPoint(shape, origin), hit);
      return true;
    }
    // The swept volume of a box is the box grown by the radius along each axis in turn, plus
    // a capsule along each of its twelve edges (whose end spheres round off the corners).
    glm::quat inv = glm::conjugate(shape.rotation);
    glm::vec3 o = inv * (origin - shape.center), d = inv * direction;
    const glm::vec3& h = shape.halfExtents;
    float tc;
    glm::vec3 nc;
    for (int i = 0; i < 3; ++i) {
      glm::vec3 grown = h;
      grown[i] += radius;
      if (raySlab(o, d, grown, tc, nc) && tc < t) {
        t = tc;
        n = nc;
      }
    }
    for (int i = 0; i < 3; ++i) {
      // The edge runs along i, and the signs of j and k pick one of its four parallel copies.
      int j = (i + 1) % 3, k = (i + 2) % 3;
      for (float sj : {-1.0f, 1.0f})
        for (float sk : {-1.0f, 1.0f}) {
          glm::vec3 e0(0), e1(0);
          e0[i] = -h[i];
          e1[i] = h[i];
          e0[j] = e1[j] = sj * h[j];
          e0[k] = e1[k] = sk * h[k];
          // The strict comparison lets a face found earlier keep its normal on a tie.
          if (rayCapsule(o, d, e0, e1, radius, tc, nc) && tc < t) {
            t = tc;
            n = nc;
          }
        }
    }
    if (t > maxDistance) return false;
    n = shape.rotation * n;
  } else {
    glm::vec3 c = closestPointOnSegment(shape.a, shape.b, origin);
    if (glm::distance(c, origin) <= shape.radius + radius) {
      startInside(direction, closestPoint(shape, origin), hit);
      return true;
    }
    if (!rayCapsule(origin, direction, shape.a, shape.b, shape.radius + radius, t, n) ||
        t > maxDistance)
      return false;
  }
  hit.distance = t;
  hit.normal = n;
  // The sphere's centre stops one radius off the surface, so the contact lies back along the
  // normal. With radius 0.5 and a face at x = -1 hit along +x, the centre stops at -1.5 and the
  // point is at -1.
  hit.point = origin + direction * t - n * radius;
  return true;
}

}  // namespace engine::geom
