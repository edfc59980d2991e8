/*
 * Keeps the lists of colliders and bodies in play, steps them and answers spatial queries. A step
 * refreshes the entries, lets BodySolver move the bodies, updates the broad phase, collects
 * contact pairs and then sends the calls through deliver. A query first brings the broad phase up
 * to date, gathers nearby colliders and runs the exact geom tests on them. Both paths share
 * entries_ and broad_, and a collider's sceneIndex_ must equal its position in entries_, because
 * contact lookup and tie-breaking rely on it.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodySolver.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// With a body on a parent object, transform is the body's while sceneObject stays the collider's
// own, so the two can belong to different objects.
void fillHit(RayHit& out, const geom::ShapeHit& h, Collider& c) {
  out.point = h.point;
  out.normal = h.normal;
  out.distance = h.distance;
  out.collider = &c;
  out.rigidbody = c.attachedRigidbody();
  out.transform = out.rigidbody ? out.rigidbody->transform() : c.transform();
  out.sceneObject = c.sceneObject();
}

bool unitDirection(const glm::vec3& direction, glm::vec3& unit) {
  float len = glm::length(direction);
  // Written as a negated comparison so that a NaN length is refused along with a near-zero one. A
  // direction of (0, 0, 5) becomes (0, 0, 1), which keeps hit distances in world units.
  if (!(len > 1e-9f)) return false;
  unit = direction / len;
  return true;
}

}  // namespace

// The callback captures this, so the scene must stay at one address for as long as the tracker may
// call it.
PhysicsScene::PhysicsScene(World& world)
    : world_(world), contacts_([this](const ContactEvent& e) { deliver(e); }) {}

// Colliders and bodies can outlive the scene. Clearing their back pointers makes a later removal
// do nothing, and watchPose(-1) undoes the count that add took.
PhysicsScene::~PhysicsScene() {
  for (ColliderEntry& e : entries_) {
    e.collider->scene_ = nullptr;
    e.collider->proxy_ = BroadPhase::kNone;
    e.collider->transform()->watchPose(-1);
  }
  for (Rigidbody* b : bodies_) b->scene_ = nullptr;
}

// ---------------------------------------------------------------- membership

void PhysicsScene::add(Collider& c) {
  // A collider already in a scene, this one or another, is left as it is, so a repeated add cannot
  // list it twice.
  if (c.scene_) return;
  c.scene_ = this;
  c.sceneIndex_ = entries_.size();
  // Ids start at 1 and are not reused within a scene. Contacts are dropped by id because a
  // sceneIndex_ can change when another collider leaves.
  c.id_ = ++nextId_;
  ColliderEntry e;
  e.collider = &c;
  e.id = c.id_;
  e.controller = c.as<CharacterController>();
  entries_.push_back(e);
  c.proxy_ = broad_.add(&c, c.cachedWorldShape().bounds());
  c.transform()->watchPose(1);
}

void PhysicsScene::remove(Collider& c) {
  if (c.scene_ != this) return;
  // The last entry fills the gap, which avoids shifting the rest. With five entries, removing
  // index 1 moves entry 4 there and sets its collider's sceneIndex_ to 1. List order, and with it
  // the order of tied hits, can therefore change on removal.
  std::size_t i = c.sceneIndex_;
  if (i + 1 != entries_.size()) {
    entries_[i] = entries_.back();
    entries_[i].collider->sceneIndex_ = i;
  }
  entries_.pop_back();
  c.scene_ = nullptr;
  broad_.remove(c.proxy_);
  c.proxy_ = BroadPhase::kNone;
  c.transform()->watchPose(-1);
  // Out of the scene first, so that the exit calls no longer find it in queries.
  contacts_.removeCollider(c.id_);
}

void PhysicsScene::add(Rigidbody& b) {
  if (b.scene_) return;
  b.scene_ = this;
  b.sceneIndex_ = bodies_.size();
  bodies_.push_back(&b);
}

void PhysicsScene::remove(Rigidbody& b) {
  if (b.scene_ != this) return;
  // Same gap filling as for colliders: the moved body must learn its new index, or its own removal
  // would take out the wrong one.
  std::size_t i = b.sceneIndex_;
  if (i + 1 != bodies_.size()) {
    bodies_[i] = bodies_.back();
    bodies_[i]->sceneIndex_ = i;
  }
  bodies_.pop_back();
  b.scene_ = nullptr;
  // Entries cache the body pointer between refreshes, so it must be cleared here before the body
  // can be destroyed.
  for (ColliderEntry& e : entries_)
    if (e.body == &b) e.body = nullptr;
}

// ---------------------------------------------------------------- step

void PhysicsScene::refreshEntries() {
  // Every collider is brought up to date below, moved or not.
  world_.takeMovedPoses(moved_);
  // A transform destroyed since it was reported gives null and is skipped.
  for (const Ref<Transform>& r : moved_)
    if (Transform* t = r.get()) t->clearPoseReport();
  // The loop below does the work of the once-a-frame pass in syncPoses, so queries later in this
  // frame need not repeat it.
  polledFrame_ = world_.frameCount();
  polled_ = true;
  for (ColliderEntry& e : entries_) {
    Collider& c = *e.collider;
    e.shape = c.cachedWorldShape();  // the same shape, recomputed only when it changed
    e.bounds = e.shape.bounds();
    broad_.update(c.proxy_, e.bounds);  // shape settings may have changed too
    Rigidbody* rb = c.attachedRigidbody();
    // A body that is not in the scene counts as no body, so its colliders are stepped as if they
    // had none.
    e.body = rb && rb->inScene() ? rb : nullptr;
    e.solid = !c.isTrigger;
  }
}

void PhysicsScene::fixedStep(double deltaTime) {
  // Zero, negative and NaN steps all end here, before anything is refreshed or any contact call is
  // made.
  if (!(deltaTime > 0)) return;
  refreshEntries();
  BodySolver::step(bodies_, entries_, gravity_, static_cast<float>(deltaTime));
  // The solver moved bodies: the pairs are found among the entries' shapes as they stand.
  world_.takeMovedPoses(moved_);
  // The solver's own moves need no syncing by the next query, since the loop below updates the
  // broad phase for the entries that have a body.
  for (const Ref<Transform>& r : moved_)
    if (Transform* t = r.get()) t->clearPoseReport();
  for (const ColliderEntry& e : entries_)
    if (e.body) broad_.update(e.collider->proxy_, e.bounds);
  // Finds the entries near one entry. With a margin of 0.1, bounds from 0 to 1 are searched from
  // -0.1 to 1.1 on that axis. The results are sceneIndex_ values, usable as positions in entries_,
  // and can include the entry itself.
  contacts_.collect(entries_,
                    [this](const ColliderEntry& e, float margin, std::vector<std::size_t>& out) {
                      const glm::vec3 grow(margin);
                      broad_.forBox(e.bounds.min() - grow, e.bounds.max() + grow,
                                    [&out](Collider* c) { out.push_back(c->sceneIndex_); });
                    });
  // This comes last because handlers may add or remove colliders, which reorders entries_, while
  // collect works with positions in it.
  contacts_.dispatch();
}

// Only contacts are dropped; colliders and bodies stay listed until their own removal.
void PhysicsScene::sceneUnloading() {
  contacts_.clear();
}

// Serves one side of a contact, that of e.self. Handlers can destroy objects at any point, so the
// loop goes through Refs and looks them up again before each call.
void PhysicsScene::deliver(const ContactEvent& e) {
  Collider* self = e.self.get();
  if (!self) return;
  // The collider's object hears of it, and so does its body's object when that is another.
  SceneObject* own = self->sceneObject();
  Rigidbody* rb = self->attachedRigidbody();
  // The second slot stays null when there is no body or it sits on the same object, so that no
  // object is called twice for one event.
  Ref<SceneObject> receivers[2] = {
      Ref<SceneObject>(own),
      Ref<SceneObject>(rb && rb->sceneObject() != own ? rb->sceneObject() : nullptr)};
  static constexpr const char* kTriggerCalls[] = {"onTriggerEnter", "onTriggerStay",
                                                  "onTriggerExit"};
  static constexpr const char* kCollisionCalls[] = {"onCollisionEnter", "onCollisionStay",
                                                    "onCollisionExit"};
  // Indexes the name tables above, which relies on ContactPhase counting Enter, Stay, Exit from 0.
  const int phase = static_cast<int>(e.phase);
  // What one call needs, gathered so that the guarded call captures a single reference.
  struct Call {
    Behaviour* behaviour;
    Collider* other;
    Collision collision;
    ContactPhase phase;
  } call{nullptr, nullptr, {}, e.phase};
  for (const Ref<SceneObject>& receiver : receivers) {
    // An index is used, not an iterator, because a handler may add components and make the list
    // reallocate. The size is read again on each round.
    for (std::size_t k = 0;; ++k) {
      // Each call may hide or destroy anything: check again before the next one.
      SceneObject* g = receiver.get();
      // Ends the calls for this receiver only; the body's object still gets its turn.
      if (!g || !g->activeInHierarchy() || g->destroyPending() || k >= g->components().size())
        break;
      auto* b = g->components()[k]->as<Behaviour>();
      if (!b || !b->isEnabled() || b->destroyPending()) continue;
      Collider* other = e.other.get();
      // Without the other collider there is nothing to pass on, so this ends the calls for both
      // receivers.
      if (!other) return;
      call.behaviour = b;
      call.other = other;
      if (e.trigger) {
        world_.guarded(*b, kTriggerCalls[phase], [&call] {
          switch (call.phase) {
            case ContactPhase::Enter:
              call.behaviour->onTriggerEnter(*call.other);
              break;
            case ContactPhase::Stay:
              call.behaviour->onTriggerStay(*call.other);
              break;
            case ContactPhase::Exit:
              call.behaviour->onTriggerExit(*call.other);
              break;
          }
        });
      } else {
        // Filled again for each behaviour, since an earlier handler may have changed which body
        // the other collider belongs to. The point, normal and velocity come from the event and
        // stay the same.
        Collision& c = call.collision;
        c.collider = other;
        c.thisCollider = e.self.get();
        c.sceneObject = other->sceneObject();
        c.transform = other->transform();
        c.rigidbody = other->attachedRigidbody();
        c.point = e.point;
        c.normal = e.normal;
        c.separation = e.separation;
        c.relativeVelocity = e.relativeVelocity;
        world_.guarded(*b, kCollisionCalls[phase], [&call] {
          switch (call.phase) {
            case ContactPhase::Enter:
              call.behaviour->onCollisionEnter(call.collision);
              break;
            case ContactPhase::Stay:
              call.behaviour->onCollisionStay(call.collision);
              break;
            case ContactPhase::Exit:
              call.behaviour->onCollisionExit(call.collision);
              break;
          }
        });
      }
    }
  }
}

// ---------------------------------------------------------------- queries

void PhysicsScene::syncPoses() const {
  // Sizes and centres are plain fields: they are looked at once a frame (and at once after
  // Collider::shapeChanged).
  if (polledFrame_ != world_.frameCount() || !polled_) {
    polledFrame_ = world_.frameCount();
    // polledFrame_ starts at 0, so without this flag a query during frame 0 would look already
    // polled and skip the pass.
    polled_ = true;
    for (const ColliderEntry& e : entries_)
      broad_.update(e.collider->proxy_, e.collider->cachedWorldShape().bounds());
  }
  if (!world_.hasMovedPoses()) return;
  // Queries are const yet write moved_ and broad_ here, so two of them must not run on different
  // threads at once.
  world_.takeMovedPoses(moved_);
  for (const Ref<Transform>& r : moved_)
    if (Transform* t = r.get()) t->clearPoseReport();
  for (const Ref<Transform>& r : moved_)
    if (Transform* t = r.get()) syncBelow(*t);
}

// A moved parent carries its descendants' colliders along, so the walk goes down the tree. It
// stops at a transform with no pose watchers, which spares branches without colliders in play.
void PhysicsScene::syncBelow(const Transform& t) const {
  if (t.poseWatchers() == 0) return;
  // A collider outside this scene is skipped, because its proxy_ does not belong to this broad
  // phase.
  for (const auto& component : t.sceneObject()->components())
    if (Collider* c = component->as<Collider>(); c && c->scene_ == this)
      broad_.update(c->proxy_, c->cachedWorldShape().bounds());
  for (const Transform* child : t.children()) syncBelow(*child);
}

std::vector<Collider*> PhysicsScene::candidates(const glm::vec3& origin,
                                                const glm::vec3& unitDirection, float maxDistance,
                                                float radius, std::uint32_t layers,
                                                bool includeTriggers) const {
  syncPoses();
  std::vector<Collider*> out;
  auto take = [&](Collider* c) {
    if (!includeTriggers && c->isTrigger) return;
    if (!LayerSet::contains(layers, c->sceneObject()->layer)) return;
    out.push_back(c);
  };
  // The radius picks the search: zero means a ray, anything positive a box. Sphere casts therefore
  // pass at least 1e-6.
  if (radius <= 0) {
    broad_.forRay(origin, unitDirection, maxDistance, take);
    return out;
  }
  // A sphere sweep: the box around the swept segment, grown by the radius.
  constexpr float kFar = 1e30f;
  // An unlimited sweep searches a huge box instead of computing an end point: infinity times a
  // zero direction component is NaN and would spoil the bounds.
  glm::vec3 lo(-kFar), hi(kFar);
  if (std::isfinite(maxDistance)) {
    // From (0, 0, 0) along (1, 0, 0) for 10 with radius 0.5, the box runs from (-0.5, -0.5, -0.5)
    // to (10.5, 0.5, 0.5).
    const glm::vec3 end = origin + unitDirection * maxDistance;
    lo = glm::min(origin, end) - glm::vec3(radius);
    hi = glm::max(origin, end) + glm::vec3(radius);
  }
  broad_.forBox(lo, hi, take);
  return out;
}

template <class Cast>
bool PhysicsScene::castNearest(const std::vector<Collider*>& candidates, Cast&& cast,
                               const ColliderFilter* accept, RayHit& hit) const {
  // Keep the nearest candidate (the earlier in the scene's list on a tie) and fill the hit
  // record once, at the end.
  Collider* nearest = nullptr;
  geom::ShapeHit best;
  for (Collider* c : candidates) {
    geom::ShapeHit h;
    if (!cast(c->cachedWorldShape(), h)) continue;
    // Distance is checked before the filter, so accept runs only for hits that would win. With
    // hits at 5, 3 and 4, all accepted, it is asked about 5 and 3 but not 4. A refused hit leaves
    // best alone and cannot hide a farther one.
    if (nearest && (h.distance > best.distance ||
                    (h.distance == best.distance && c->sceneIndex_ > nearest->sceneIndex_)))
      continue;
    // Two kinds of no filter are handled: a null pointer from sphereCast and an empty function
    // from raycast.
    if (accept && *accept && !(*accept)(*c, h.distance)) continue;
    best = h;
    nearest = c;
  }
  // On a miss the caller's hit record keeps its old contents.
  if (nearest) fillHit(hit, best, *nearest);
  return nearest != nullptr;
}

template <class Cast>
std::vector<RayHit> PhysicsScene::castAll(const std::vector<Collider*>& candidates,
                                          Cast&& cast) const {
  struct Found {
    geom::ShapeHit hit;
    Collider* collider;
  };
  std::vector<Found> found;
  for (Collider* c : candidates) {
    geom::ShapeHit h;
    if (cast(c->cachedWorldShape(), h)) found.push_back(Found{h, c});
  }
  // Ties need the index, as candidates arrive in no set order. Distances 2, 1, 2 at indices 4, 7,
  // 0 come out as indices 7, 0, 4.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance
                                            : a.collider->sceneIndex_ < b.collider->sceneIndex_;
  });
  std::vector<RayHit> out(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) fillHit(out[i], found[i].hit, *found[i].collider);
  return out;
}

bool PhysicsScene::raycast(const glm::vec3& origin, const glm::vec3& direction, RayHit& hit,
                           float maxDistance, std::uint32_t layers, bool includeTriggers) const {
  // The nullptr becomes an empty ColliderFilter, which castNearest treats as accepting each hit.
  return raycastNearest(origin, direction, hit, maxDistance, nullptr, layers, includeTriggers);
}

bool PhysicsScene::raycastNearest(const glm::vec3& origin, const glm::vec3& direction, RayHit& hit,
                                  float maxDistance, const ColliderFilter& accept,
                                  std::uint32_t layers, bool includeTriggers) const {
  glm::vec3 dir;
  if (!unitDirection(direction, dir)) return false;
  return castNearest(
      candidates(origin, dir, maxDistance, 0, layers, includeTriggers),
      [&](const geom::Shape& s, geom::ShapeHit& h) {
        return geom::raycast(s, origin, dir, maxDistance, h);
      },
      &accept, hit);
}

std::vector<RayHit> PhysicsScene::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, std::uint32_t layers,
                                             bool includeTriggers) const {
  glm::vec3 dir;
  if (!unitDirection(direction, dir)) return {};
  return castAll(candidates(origin, dir, maxDistance, 0, layers, includeTriggers),
                 [&](const geom::Shape& s, geom::ShapeHit& h) {
                   return geom::raycast(s, origin, dir, maxDistance, h);
                 });
}

bool PhysicsScene::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              RayHit& hit, float maxDistance, std::uint32_t layers,
                              bool includeTriggers) const {
  glm::vec3 dir;
  if (!unitDirection(direction, dir)) return false;
  // The tiny minimum radius applies only to the candidate search, to select the box path; the
  // exact test gets the radius as given.
  return castNearest(
      candidates(origin, dir, maxDistance, std::max(radius, 1e-6f), layers, includeTriggers),
      [&](const geom::Shape& s, geom::ShapeHit& h) {
        return geom::sphereCast(s, origin, radius, dir, maxDistance, h);
      },
      nullptr, hit);
}

std::vector<RayHit> PhysicsScene::sphereCastAll(const glm::vec3& origin, float radius,
                                                const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layers, bool includeTriggers) const {
  glm::vec3 dir;
  if (!unitDirection(direction, dir)) return {};
  return castAll(
      candidates(origin, dir, maxDistance, std::max(radius, 1e-6f), layers, includeTriggers),
      [&](const geom::Shape& s, geom::ShapeHit& h) {
        return geom::sphereCast(s, origin, radius, dir, maxDistance, h);
      });
}

std::vector<Collider*> PhysicsScene::collidersNear(const glm::vec3& lo, const glm::vec3& hi) const {
  syncPoses();
  std::vector<Collider*> out;
  broad_.forBox(lo, hi, [&out](Collider* c) { out.push_back(c); });
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->sceneIndex_ < b->sceneIndex_; });
  return out;
}

std::vector<Collider*> PhysicsScene::overlapSphere(const glm::vec3& center, float radius,
                                                   std::uint32_t layers,
                                                   bool includeTriggers) const {
  std::vector<Collider*> out;
  // Refuses negative and NaN radii. Zero is allowed and tests a single point.
  if (!(radius >= 0)) return out;
  geom::Shape probe = geom::Shape::sphere(center, radius);
  syncPoses();
  broad_.forBox(center - glm::vec3(radius), center + glm::vec3(radius), [&](Collider* c) {
    if (!includeTriggers && c->isTrigger) return;
    if (!LayerSet::contains(layers, c->sceneObject()->layer)) return;
    geom::ContactInfo info;
    // The box search is wider than the sphere. With radius 2 around the origin, a collider
    // reaching just to (1.5, 1.5, 1.5) is inside the box but about 2.6 away, so this test drops
    // it.
    if (geom::contact(c->cachedWorldShape(), probe, 0, info)) out.push_back(c);
  });
  // In scene order, as the colliders stand in the scene's list.
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->sceneIndex_ < b->sceneIndex_; });
  return out;
}

bool PhysicsScene::linecast(const glm::vec3& start, const glm::vec3& end, RayHit& hit,
                            std::uint32_t layers, bool includeTriggers) const {
  // The length serves as the cast's limit. From (1, 0, 0) to (4, 4, 0) it is 5 with direction
  // (0.6, 0.8, 0), so a hit at distance 2.5 lies halfway. Coinciding points report no hit, even
  // inside a collider.
  glm::vec3 d = end - start;
  float len = glm::length(d);
  if (!(len > 1e-9f)) return false;
  return raycast(start, d / len, hit, len, layers, includeTriggers);
}

}  // namespace engine
