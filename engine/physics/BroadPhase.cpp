/*
 * Turns world bounds into a range of column numbers and files each collider's handle either in
 * every column of that range or in the wide list. Adding, moving and removing all go through place
 * and unplace; unplace finds the handle by the stored range, so that range may change only between
 * the two calls. Handles are indices into the entries and are reused after removal. A query starts
 * by taking a new stamp, which marks the entries it has visited.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"

namespace engine {

BroadPhase::Range BroadPhase::rangeOf(const geom::Bounds& bounds) {
  // A little slack, so that a ray through a column corner cannot slip past a collider that
  // touches it.
  constexpr float kSlack = 1e-3f;
  const glm::vec3 lo = bounds.min(), hi = bounds.max();
  auto cell = [](float v) {
    // floor rather than a plain cast, which would put -3 in column 0 together with 3; it belongs
    // in column -1.
    const float c = std::floor(v / kCellSize);
    return int(std::clamp(c, -1e6f, 1e6f));  // far-away or endless shapes stay in range
  };
  // Bounds that are not finite get 65 x 65 = 4225 columns, more than kMaxCells, so place puts them
  // in the wide list.
  if (!std::isfinite(lo.x) || !std::isfinite(lo.z) || !std::isfinite(hi.x) || !std::isfinite(hi.z))
    return Range{0, 0, int(kMaxCells), int(kMaxCells)};  // wide
  return Range{cell(lo.x - kSlack), cell(lo.z - kSlack), cell(hi.x + kSlack), cell(hi.z + kSlack)};
}

BroadPhase::Proxy BroadPhase::add(Collider* collider, const geom::Bounds& bounds) {
  Proxy p;
  if (!free_.empty()) {
    p = free_.back();
    free_.pop_back();
  } else {
    p = Proxy(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[p];
  e = Entry{};
  e.collider = collider;
  e.range = rangeOf(bounds);
  // Marked as seen by the latest query, so visitCell passes over it until the next one begins.
  e.stamp = stamp_;
  ++live_;
  place(p);
  return p;
}

void BroadPhase::update(Proxy p, const geom::Bounds& bounds) {
  KORVANE_ASSERT(p < entries_.size() && entries_[p].collider, "a broad-phase handle not in use");
  const Range r = rangeOf(bounds);
  if (r == entries_[p].range) return;
  unplace(p);
  entries_[p].range = r;
  place(p);
}

void BroadPhase::remove(Proxy p) {
  KORVANE_ASSERT(p < entries_.size() && entries_[p].collider, "a broad-phase handle not in use");
  unplace(p);
  entries_[p].collider = nullptr;
  free_.push_back(p);
  // The occupied range only grows while colliders remain, so this is where it and the grid start
  // over.
  if (--live_ == 0) {
    columns_.clear();
    grid_ = Range{};
    gridWidth_ = 0;
    anyOccupied_ = false;
  }
}

void BroadPhase::place(Proxy p) {
  Entry& e = entries_[p];
  // column() does not check its indices, so the grid must cover the range before anything is
  // filed; a range it cannot grow to becomes wide instead.
  if (e.range.cells() > kMaxCells || (!inGrid(e.range) && !growTo(e.range))) {
    e.wide = true;
    e.wideIndex = wide_.size();
    wide_.push_back(p);
    return;
  }
  e.wide = false;
  for (int x = e.range.x0; x <= e.range.x1; ++x)
    for (int z = e.range.z0; z <= e.range.z1; ++z) column(x, z).push_back(p);
  if (!anyOccupied_) {
    occupied_ = e.range;
    anyOccupied_ = true;
  } else {
    occupied_.x0 = std::min(occupied_.x0, e.range.x0);
    occupied_.z0 = std::min(occupied_.z0, e.range.z0);
    occupied_.x1 = std::max(occupied_.x1, e.range.x1);
    occupied_.z1 = std::max(occupied_.z1, e.range.z1);
  }
}

void BroadPhase::unplace(Proxy p) {
  Entry& e = entries_[p];
  if (e.wide) {
    // The last handle fills the gap and its entry learns the new place; this also holds when the
    // removed one is itself the last.
    const Proxy last = wide_.back();
    wide_[e.wideIndex] = last;
    entries_[last].wideIndex = e.wideIndex;
    wide_.pop_back();
    e.wide = false;
    return;
  }
  for (int x = e.range.x0; x <= e.range.x1; ++x)
    for (int z = e.range.z0; z <= e.range.z1; ++z) {
      auto& list = column(x, z);
      auto at = std::find(list.begin(), list.end(), p);
      KORVANE_ASSERT(at != list.end(), "a collider missing from a column of its range");
      if (at != list.end()) {
        *at = list.back();
        list.pop_back();
      }
    }
}

bool BroadPhase::growTo(const Range& r) {
  // Some room around, so that a collider walking out does not regrow it every column.
  constexpr int kRoom = 4;
  Range g = r;
  if (!columns_.empty()) {
    g.x0 = std::min(g.x0, grid_.x0);
    g.z0 = std::min(g.z0, grid_.z0);
    g.x1 = std::max(g.x1, grid_.x1);
    g.z1 = std::max(g.z1, grid_.z1);
  }
  // A first collider in column 0 alone gets columns -4 to 4 each way, 9 x 9 in all.
  g.x0 -= kRoom;
  g.z0 -= kRoom;
  g.x1 += kRoom;
  g.z1 += kRoom;
  // Refused before any member changes, so the present grid stays usable.
  if (g.cells() > kMaxGridCells) return false;
  std::vector<std::vector<Proxy>> old;
  old.swap(columns_);
  // column() works from grid_ and gridWidth_, so the old values are kept to find each list in the
  // old array.
  const Range before = grid_;
  const std::size_t beforeWidth = gridWidth_;
  grid_ = g;
  gridWidth_ = std::size_t(g.x1 - g.x0 + 1);
  columns_.resize(gridWidth_ * std::size_t(g.z1 - g.z0 + 1));
  // The columns keep their lists, in the same order.
  for (int z = before.z0; z <= before.z1 && !old.empty(); ++z)
    for (int x = before.x0; x <= before.x1; ++x)
      column(x, z) =
          std::move(old[std::size_t(x - before.x0) + std::size_t(z - before.z0) * beforeWidth]);
  return true;
}

void BroadPhase::beginQuery() {
  // When the counter wraps, old stamps could match new queries. All are reset to 0 and the count
  // resumes at 1, so no entry looks visited already.
  if (++stamp_ == 0) {
    for (Entry& e : entries_) e.stamp = 0;
    stamp_ = 1;
  }
}

}  // namespace engine
