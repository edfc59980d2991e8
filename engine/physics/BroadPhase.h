#pragma once
// The scene queries' first filter: a grid of square columns over the ground plane (x, z),
// each listing the colliders whose world bounds reach into it. The grid is an array over
// the columns in use, grown when a collider comes outside it (up to kMaxGridCells columns;
// colliders beyond that count as wide). A ray visits only the columns
// it crosses, a sphere or box only those it covers; colliders spanning many columns (the
// ground, long walls) sit in one list that every query visits. Each collider is visited at
// most once per query. The grid holds whatever bounds it was last given: the physics scene
// updates them when a collider's pose changes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

class Collider;

class BroadPhase {
 public:
  static constexpr float kCellSize = 4.0f;
  // Colliders covering more columns than this go to the list every query visits.
  static constexpr long kMaxCells = 64;
  static constexpr long kMaxGridCells = 512 * 512;

  using Proxy = std::uint32_t;
  static constexpr Proxy kNone = 0xFFFFFFFFu;

  // Adds a collider with its world bounds; returns its handle.
  Proxy add(Collider* collider, const geom::Bounds& bounds);
  // Moves a collider to new bounds (cheap when it stays in the same columns).
  void update(Proxy proxy, const geom::Bounds& bounds);
  void remove(Proxy proxy);
  std::size_t size() const { return live_; }

  // Calls visit(Collider*) for every collider whose columns the ray from `origin` along the
  // unit `direction` crosses within `maxDistance` (may be infinite).
  template <class Visit>
  void forRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              Visit&& visit);
  // The same for the columns the box [lo, hi] covers.
  template <class Visit>
  void forBox(const glm::vec3& lo, const glm::vec3& hi, Visit&& visit);

 private:
  struct Range {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool operator==(const Range&) const = default;
    long cells() const { return long(x1 - x0 + 1) * long(z1 - z0 + 1); }
  };
  struct Entry {
    Collider* collider = nullptr;
    Range range;
    bool wide = false;          // in wide_ rather than in cells
    std::size_t wideIndex = 0;  // place in wide_
    std::uint32_t stamp = 0;    // last query that visited it
  };

  static Range rangeOf(const geom::Bounds& bounds);
  bool inGrid(const Range& r) const {
    return r.x0 >= grid_.x0 && r.z0 >= grid_.z0 && r.x1 <= grid_.x1 && r.z1 <= grid_.z1;
  }
  std::vector<Proxy>& column(int x, int z) {
    return columns_[std::size_t(x - grid_.x0) + std::size_t(z - grid_.z0) * gridWidth_];
  }
  // Grows the grid to take `r` too; false when that would make it too large.
  bool growTo(const Range& r);
  void place(Proxy proxy);
  void unplace(Proxy proxy);
  // Visits the colliders of one column not yet visited by the current query.
  template <class Visit>
  void visitCell(int x, int z, Visit& visit);
  template <class Visit>
  void visitWide(Visit& visit);
  template <class Visit>
  void visitAll(Visit& visit);
  void beginQuery();

  std::vector<Entry> entries_;
  std::vector<Proxy> free_;
  std::size_t live_ = 0;
  Range grid_;  // the columns the array covers (empty at first)
  std::size_t gridWidth_ = 0;
  std::vector<std::vector<Proxy>> columns_;
  std::vector<Proxy> wide_;
  // The columns ever occupied since the grid was last empty (queries of infinite length
  // stop at its edge).
  Range occupied_;
  bool anyOccupied_ = false;
  std::uint32_t stamp_ = 0;
};

// ---------------------------------------------------------------- queries

template <class Visit>
void BroadPhase::visitCell(int x, int z, Visit& visit) {
  if (x < grid_.x0 || x > grid_.x1 || z < grid_.z0 || z > grid_.z1) return;
  for (Proxy p : column(x, z)) {
    Entry& e = entries_[p];
    if (e.stamp == stamp_) continue;
    e.stamp = stamp_;
    visit(e.collider);
  }
}

template <class Visit>
void BroadPhase::visitWide(Visit& visit) {
  for (Proxy p : wide_) {
    Entry& e = entries_[p];
    e.stamp = stamp_;
    visit(e.collider);
  }
}

template <class Visit>
void BroadPhase::visitAll(Visit& visit) {
  for (Entry& e : entries_)
    if (e.collider) visit(e.collider);
}

template <class Visit>
void BroadPhase::forBox(const glm::vec3& lo, const glm::vec3& hi, Visit&& visit) {
  beginQuery();
  Range r = rangeOf(geom::Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f});
  if (!anyOccupied_) {
    visitWide(visit);
    return;
  }
  r.x0 = std::max(r.x0, occupied_.x0);
  r.z0 = std::max(r.z0, occupied_.z0);
  r.x1 = std::min(r.x1, occupied_.x1);
  r.z1 = std::min(r.z1, occupied_.z1);
  if (r.x1 >= r.x0 && r.z1 >= r.z0 && r.cells() > long(live_) + kMaxCells) {
    visitAll(visit);  // cheaper than looking up every column
    return;
  }
  visitWide(visit);
  for (int x = r.x0; x <= r.x1; ++x)
    for (int z = r.z0; z <= r.z1; ++z) visitCell(x, z, visit);
}

template <class Visit>
void BroadPhase::forRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        Visit&& visit) {
  beginQuery();
  visitWide(visit);
  if (!anyOccupied_) return;
  // Clip the ray to the occupied columns (a slab test in x and z).
  const float lo[2] = {occupied_.x0 * kCellSize, occupied_.z0 * kCellSize};
  const float hi[2] = {(occupied_.x1 + 1) * kCellSize, (occupied_.z1 + 1) * kCellSize};
  const float o[2] = {origin.x, origin.z};
  const float d[2] = {direction.x, direction.z};
  float t0 = 0, t1 = maxDistance;
  for (int a = 0; a < 2; ++a) {
    if (std::abs(d[a]) < 1e-9f) {
      if (o[a] < lo[a] || o[a] > hi[a]) return;
      continue;
    }
    float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
  }
  if (t0 > t1) return;
  // Walk the columns the ray crosses, from t0 to t1.
  const float px = o[0] + d[0] * t0, pz = o[1] + d[1] * t0;
  int x = std::clamp(int(std::floor(px / kCellSize)), occupied_.x0, occupied_.x1);
  int z = std::clamp(int(std::floor(pz / kCellSize)), occupied_.z0, occupied_.z1);
  const int stepX = d[0] > 0 ? 1 : -1, stepZ = d[1] > 0 ? 1 : -1;
  const float inf = std::numeric_limits<float>::infinity();
  const float deltaX = std::abs(d[0]) < 1e-9f ? inf : kCellSize / std::abs(d[0]);
  const float deltaZ = std::abs(d[1]) < 1e-9f ? inf : kCellSize / std::abs(d[1]);
  float nextX =
      std::abs(d[0]) < 1e-9f ? inf : ((x + (stepX > 0 ? 1 : 0)) * kCellSize - o[0]) / d[0];
  float nextZ =
      std::abs(d[1]) < 1e-9f ? inf : ((z + (stepZ > 0 ? 1 : 0)) * kCellSize - o[1]) / d[1];
  if (nextX == inf && nextZ == inf) {  // straight up or down: one column
    visitCell(x, z, visit);
    return;
  }
  while (true) {
    visitCell(x, z, visit);
    if (nextX < nextZ) {
      if (nextX > t1) break;
      x += stepX;
      nextX += deltaX;
    } else {
      if (nextZ > t1) break;
      z += stepZ;
      nextZ += deltaZ;
    }
    if (x < occupied_.x0 || x > occupied_.x1 || z < occupied_.z0 || z > occupied_.z1) break;
  }
}

}  // namespace engine
