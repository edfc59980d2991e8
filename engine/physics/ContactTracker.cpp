/*
 * Finds the touching pairs of a step, matches them with the previous step's and reports the
 * differences through the sink. collect builds next_, sorts it by key and merges it with
 * contacts_, moving lost pairs to ended_; dispatch then sends the exits first, and enter or stay
 * for the current pairs. Because the sink can call back into removeCollider, dispatch works from
 * copies and finds records again by key, which relies on contacts_ staying sorted.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

glm::vec3 velocityOf(const ColliderEntry& e) {
  if (e.body) return e.body->motionVelocity();
  if (e.controller) return e.controller->velocity();
  return glm::vec3(0);
}

// A character controller does not touch the colliders it carries.
bool carries(const ColliderEntry& owner, const ColliderEntry& other) {
  return owner.controller && other.collider->transform()->isChildOf(*owner.collider->transform());
}

}  // namespace

void ContactTracker::collect(const std::vector<ColliderEntry>& entries, const Near& nearTo) {
  next_.clear();
  std::vector<std::size_t> near;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ColliderEntry& ei = entries[i];
    if (!ei.isBody()) continue;
    near.clear();
    nearTo(ei, kContactOffset, near);
    for (std::size_t j : near) {
      const ColliderEntry& ej = entries[j];
      // The lower index keeps a pair of two bodies; a collider without a body is met only from the
      // body's side, so that pair passes in either order.
      if (j == i || (ej.isBody() && j < i)) continue;  // body pairs are met from both sides
      if (ei.body && ei.body == ej.body) continue;
      if (carries(ei, ej) || carries(ej, ei)) continue;
      bool trigger = !ei.solid || !ej.solid;
      float margin = trigger ? 0.0f : kContactOffset;
      geom::ContactInfo info;
      if (!ei.near(ej, margin) || !geom::contact(ei.shape, ej.shape, margin, info)) continue;
      bool iFirst = ei.id < ej.id;
      const ColliderEntry& a = iFirst ? ei : ej;
      const ColliderEntry& b = iFirst ? ej : ei;
      Record r;
      r.key = Key{a.id, b.id};
      r.a = Ref<Collider>(a.collider);
      r.b = Ref<Collider>(b.collider);
      r.trigger = trigger;
      r.point = info.point;
      // contact gives the normal toward its first shape, ei, while a record stores it toward a,
      // the lower id.
      r.normal = iFirst ? info.normal : -info.normal;
      r.separation = info.separation;
      r.relativeVelocity = velocityOf(b) - velocityOf(a);
      next_.push_back(std::move(r));
    }
  }
  std::sort(next_.begin(), next_.end(),
            [](const Record& x, const Record& y) { return x.key < y.key; });
  // Compare with the pairs of the previous step (both lists are sorted by key).
  std::size_t p = 0;
  for (Record& r : next_) {
    // With old keys (1,2), (1,5) and new ones (1,5), (2,3), pair (1,2) ends, (1,5) carries its
    // state over and (2,3) stays fresh.
    while (p < contacts_.size() && contacts_[p].key < r.key)
      ended_.push_back(std::move(contacts_[p++]));
    if (p < contacts_.size() && contacts_[p].key == r.key) {
      Record& old = contacts_[p++];
      if (old.trigger == r.trigger) {
        // The entered flags carry over because they decide who is owed an exit later.
        r.fresh = old.fresh;
        r.enteredA = old.enteredA;
        r.enteredB = old.enteredB;
      } else {
        // The new record stays fresh, so the exit of the old kind is followed by an enter of the
        // new one.
        ended_.push_back(std::move(old));  // turned from trigger to solid or back
      }
    }
  }
  while (p < contacts_.size()) ended_.push_back(std::move(contacts_[p++]));
  contacts_.swap(next_);
  next_.clear();
}

ContactTracker::Record* ContactTracker::find(const Key& key) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Record& r, const Key& k) { return r.key < k; });
  return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::send(ContactPhase phase, const Record& r, bool toA) {
  ContactEvent e;
  e.phase = phase;
  e.trigger = r.trigger;
  e.self = toA ? r.a : r.b;
  e.other = toA ? r.b : r.a;
  if (!e.self || !e.other) return;
  e.point = r.point;
  e.normal = toA ? r.normal : -r.normal;
  e.relativeVelocity = toA ? r.relativeVelocity : -r.relativeVelocity;
  e.separation = r.separation;
  sink_(e);
}

void ContactTracker::dispatch() {
  for (std::size_t i = 0; i < ended_.size(); ++i) {
    // Taken out by value, as the sink may clear ended_ during the calls.
    Record r = std::move(ended_[i]);
    if (r.enteredA) send(ContactPhase::Exit, r, true);
    if (r.enteredB) send(ContactPhase::Exit, r, false);
  }
  ended_.clear();
  // The sink may end pairs (removeCollider), so walk a copy of the keys and look each up.
  order_.clear();
  for (const Record& r : contacts_) order_.push_back(r.key);
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Key key = order_[i];
    Record* r = find(key);
    if (!r) continue;
    ContactPhase phase = r->fresh ? ContactPhase::Enter : ContactPhase::Stay;
    r->fresh = false;
    // Set before the call: if the sink removes the pair meanwhile, this side still gets its exit.
    r->enteredA = true;
    Record copy = *r;
    send(phase, copy, true);
    // The first call may have ended the pair, and then the other side gets no call from here.
    if (!(r = find(key))) continue;
    r->enteredB = true;
    copy = *r;
    send(phase, copy, false);
  }
}

void ContactTracker::removeCollider(std::uint64_t id) {
  auto involves = [id](const Record& r) { return r.key.lo == id || r.key.hi == id; };
  std::vector<Record> gone;
  for (Record& r : contacts_)
    if (involves(r)) gone.push_back(r);
  if (gone.empty()) return;
  // Erased before the exits go out, so a nested removal cannot report the same pair twice.
  std::erase_if(contacts_, involves);
  for (const Record& r : gone) {
    if (r.enteredA) send(ContactPhase::Exit, r, true);
    if (r.enteredB) send(ContactPhase::Exit, r, false);
  }
}

void ContactTracker::clear() {
  contacts_.clear();
  next_.clear();
  ended_.clear();
  order_.clear();
}

}  // namespace engine
