// Contacts between pairs of shapes: separation, normal and a contact point.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/physics/Shape.h"

namespace engine::geom {
namespace {

constexpr float kEpsilon = 1e-9f;

bool capsuleCapsule(const Shape& a, const Shape& b, float margin, ContactInfo& out) {
  glm::vec3 pa, pb;
  closestPointsOnSegments(a.a, a.b, b.a, b.b, pa, pb);
  glm::vec3 d = pa - pb;
  float dist = glm::length(d);
  float sep = dist - a.radius - b.radius;
  if (sep > margin) return false;
  // Coincident centres have no preferred direction; push up.
  glm::vec3 n = dist > 1e-6f ? d / dist : glm::vec3(0, 1, 0);
  out.normal = n;
  out.separation = sep;
  out.point = ((pb + n * b.radius) + (pa - n * a.radius)) * 0.5f;
  return true;
}

// The point of segment [p0,p1] deepest in (or nearest to) the box. The signed distance to a
// convex shape is convex along a line, so a golden-section search finds its minimum.
glm::vec3 deepestPointOnSegment(const Shape& box, const glm::vec3& p0, const glm::vec3& p1) {
  glm::vec3 d = p1 - p0;
  if (glm::dot(d, d) <= kEpsilon) return p0;
  auto f = [&](float t) { return boxSignedDistance(box, p0 + d * t); };
  constexpr float kRatio = 0.6180339887f;
  float lo = 0, hi = 1;
  float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kRatio * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kRatio * (hi - lo);
      f2 = f(x2);
    }
  }
  float t = (lo + hi) * 0.5f;
  // The ends are not sampled by the search; they win when the minimum lies there.
  float ft = f(t), f0 = f(0), f1end = f(1);
  if (f0 < ft && f0 <= f1end) return p0;
  if (f1end < ft) return p1;
  return p0 + d * t;
}

// Capsule (or sphere) against a box; the normal points from the box toward the capsule.
bool capsuleBox(const Shape& cap, const Shape& box, float margin, ContactInfo& out) {
  glm::vec3 p = deepestPointOnSegment(box, cap.a, cap.b);
  glm::vec3 n;
  float s = boxSignedDistance(box, p, &n);
  float sep = s - cap.radius;
  if (sep > margin) return false;
  out.normal = n;
  out.separation = sep;
  out.point = p - n * ((s + cap.radius) * 0.5f);
  return true;
}

// The centre of the box's vertices that reach farthest along `dir`, and how many they are
// (1 a corner, 2 an edge, 4 a face).
glm::vec3 supportFeature(const Shape& box, const glm::mat3& axes, const glm::vec3& dir,
                         int& count) {
  glm::vec3 verts[8];
  float proj[8];
  float best = -1e30f;
  for (int i = 0; i < 8; ++i) {
    glm::vec3 v = box.center;
    for (int k = 0; k < 3; ++k) v += axes[k] * (box.halfExtents[k] * ((i >> k) & 1 ? 1.0f : -1.0f));
    verts[i] = v;
    proj[i] = glm::dot(v, dir);
    best = std::max(best, proj[i]);
  }
  float size = std::max(box.halfExtents.x, std::max(box.halfExtents.y, box.halfExtents.z));
  float tolerance = 1e-5f + 1e-3f * size;
  glm::vec3 sum(0);
  count = 0;
  for (int i = 0; i < 8; ++i)
    if (proj[i] >= best - tolerance) {
      sum += verts[i];
      ++count;
    }
  return sum / static_cast<float>(count);
}

// Separating axes: the three face normals of each box and the nine edge crossings.
bool boxBox(const Shape& a, const Shape& b, float margin, ContactInfo& out) {
  glm::mat3 ra = glm::mat3_cast(a.rotation), rb = glm::mat3_cast(b.rotation);
  glm::vec3 between = a.center - b.center;
  auto separationAlong = [&](const glm::vec3& axis, float& along) {
    float pa = 0, pb = 0;
    for (int k = 0; k < 3; ++k) {
      pa += a.halfExtents[k] * std::abs(glm::dot(ra[k], axis));
      pb += b.halfExtents[k] * std::abs(glm::dot(rb[k], axis));
    }
    along = glm::dot(between, axis);
    return std::abs(along) - pa - pb;
  };
  float bestFace = -1e30f, bestFaceAlong = 0;
  glm::vec3 faceAxis(0, 1, 0);
  for (int i = 0; i < 6; ++i) {
    glm::vec3 axis = i < 3 ? ra[i] : rb[i - 3];
    float along;
    float sep = separationAlong(axis, along);
    if (sep > margin) return false;
    if (sep > bestFace) {
      bestFace = sep;
      bestFaceAlong = along;
      faceAxis = axis;
    }
  }
  float bestEdge = -1e30f, bestEdgeAlong = 0;
  glm::vec3 edgeAxis(0, 1, 0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      glm::vec3 axis = glm::cross(ra[i], rb[j]);
      float len = glm::length(axis);
      if (len < 1e-4f) continue;  // parallel edges: covered by the face axes
      axis /= len;
      float along;
      float sep = separationAlong(axis, along);
      if (sep > margin) return false;
      if (sep > bestEdge) {
        bestEdge = sep;
        bestEdgeAlong = along;
        edgeAxis = axis;
      }
    }
  // Prefer a face axis unless an edge axis is clearly shallower: face contacts are steadier.
  bool useEdge = bestEdge > bestFace + 1e-3f + 0.05f * std::abs(bestFace);
  glm::vec3 n = useEdge ? edgeAxis : faceAxis;
  float along = useEdge ? bestEdgeAlong : bestFaceAlong;
  float sep = useEdge ? bestEdge : bestFace;
  if (along < 0) n = -n;
  out.normal = n;
  out.separation = sep;
  int countA, countB;
  glm::vec3 pa = supportFeature(a, ra, -n, countA);
  glm::vec3 pb = supportFeature(b, rb, n, countB);
  float volumeA = a.halfExtents.x * a.halfExtents.y * a.halfExtents.z;
  float volumeB = b.halfExtents.x * b.halfExtents.y * b.halfExtents.z;
  bool fromA = countA != countB ? countA < countB : volumeA <= volumeB;
  out.point = fromA ? pa - n * (sep * 0.5f) : pb + n * (sep * 0.5f);
  return true;
}

}  // namespace

bool contact(const Shape& a, const Shape& b, float margin, ContactInfo& out) {
  Bounds ba = a.bounds(), bb = b.bounds();
  ba.extents += glm::vec3(std::max(margin, 0.0f));
  if (!ba.intersects(bb)) return false;
  using K = Shape::Kind;
  if (a.kind == K::Capsule && b.kind == K::Capsule) return capsuleCapsule(a, b, margin, out);
  if (a.kind == K::Capsule) return capsuleBox(a, b, margin, out);
  if (b.kind == K::Capsule) {
    if (!capsuleBox(b, a, margin, out)) return false;
    out.normal = -out.normal;
    return true;
  }
  return boxBox(a, b, margin, out);
}

}  // namespace engine::geom
