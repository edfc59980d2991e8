#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BodySolver.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

void fillHit(RaycastHit& out, const geom::RayHit& h, Collider& c) {
  out.point = h.point;
  out.normal = h.normal;
  out.distance = h.distance;
  out.collider = &c;
  out.rigidbody = c.attachedRigidbody();
  out.transform = out.rigidbody ? out.rigidbody->transform() : c.transform();
  out.gameObject = c.gameObject();
}

bool unitDirection(const glm::vec3& direction, glm::vec3& unit) {
  float len = glm::length(direction);
  if (!(len > 1e-9f)) return false;
  unit = direction / len;
  return true;
}

}  // namespace

PhysicsScene::PhysicsScene(World& world)
    : world_(world), contacts_([this](const ContactEvent& e) { deliver(e); }) {}

PhysicsScene::~PhysicsScene() {
  for (ColliderEntry& e : entries_) e.collider->scene_ = nullptr;
  for (Rigidbody* b : bodies_) b->scene_ = nullptr;
}

// ---------------------------------------------------------------- membership

void PhysicsScene::add(Collider& c) {
  if (c.scene_) return;
  c.scene_ = this;
  c.sceneIndex_ = entries_.size();
  c.id_ = ++nextId_;
  ColliderEntry e;
  e.collider = &c;
  e.id = c.id_;
  e.controller = dynamic_cast<CharacterController*>(&c);
  entries_.push_back(e);
}

void PhysicsScene::remove(Collider& c) {
  if (c.scene_ != this) return;
  std::size_t i = c.sceneIndex_;
  if (i + 1 != entries_.size()) {
    entries_[i] = entries_.back();
    entries_[i].collider->sceneIndex_ = i;
  }
  entries_.pop_back();
  c.scene_ = nullptr;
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
  std::size_t i = b.sceneIndex_;
  if (i + 1 != bodies_.size()) {
    bodies_[i] = bodies_.back();
    bodies_[i]->sceneIndex_ = i;
  }
  bodies_.pop_back();
  b.scene_ = nullptr;
  for (ColliderEntry& e : entries_)
    if (e.body == &b) e.body = nullptr;
}

// ---------------------------------------------------------------- step

void PhysicsScene::refreshEntries() {
  for (ColliderEntry& e : entries_) {
    Collider& c = *e.collider;
    e.shape = c.worldShape();
    e.bounds = e.shape.bounds();
    Rigidbody* rb = c.attachedRigidbody();
    e.body = rb && rb->inScene() ? rb : nullptr;
    e.solid = !c.isTrigger;
  }
}

void PhysicsScene::fixedStep(double deltaTime) {
  if (!(deltaTime > 0)) return;
  refreshEntries();
  BodySolver::step(bodies_, entries_, gravity_, static_cast<float>(deltaTime));
  contacts_.collect(entries_);
  contacts_.dispatch();
}

void PhysicsScene::sceneUnloading() {
  contacts_.clear();
}

void PhysicsScene::deliver(const ContactEvent& e) {
  Collider* self = e.self.get();
  if (!self) return;
  // The collider's object hears of it, and so does its body's object when that is another.
  GameObject* own = self->gameObject();
  Rigidbody* rb = self->attachedRigidbody();
  Ref<GameObject> receivers[2] = {
      Ref<GameObject>(own),
      Ref<GameObject>(rb && rb->gameObject() != own ? rb->gameObject() : nullptr)};
  static constexpr const char* kTriggerCalls[] = {"onTriggerEnter", "onTriggerStay",
                                                  "onTriggerExit"};
  static constexpr const char* kCollisionCalls[] = {"onCollisionEnter", "onCollisionStay",
                                                    "onCollisionExit"};
  const int phase = static_cast<int>(e.phase);
  // What one call needs, gathered so that the guarded call captures a single reference.
  struct Call {
    Behaviour* behaviour;
    Collider* other;
    Collision collision;
    ContactPhase phase;
  } call{nullptr, nullptr, {}, e.phase};
  for (const Ref<GameObject>& receiver : receivers) {
    for (std::size_t k = 0;; ++k) {
      // Each call may hide or destroy anything: check again before the next one.
      GameObject* g = receiver.get();
      if (!g || !g->activeInHierarchy() || g->destroyPending() || k >= g->components().size())
        break;
      auto* b = dynamic_cast<Behaviour*>(g->components()[k].get());
      if (!b || !b->enabled() || b->destroyPending()) continue;
      Collider* other = e.other.get();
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
        Collision& c = call.collision;
        c.collider = other;
        c.thisCollider = e.self.get();
        c.gameObject = other->gameObject();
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

template <class Visit>
void PhysicsScene::forEachCandidate(std::uint32_t layerMask, bool includeTriggers,
                                    Visit&& visit) const {
  for (const ColliderEntry& e : entries_) {
    Collider& c = *e.collider;
    if (!includeTriggers && c.isTrigger) continue;
    if (!LayerMask::contains(layerMask, c.gameObject()->layer)) continue;
    visit(c, c.cachedWorldShape());
  }
}

template <class Cast>
std::vector<RaycastHit> PhysicsScene::castAll(const glm::vec3& direction, Cast&& cast,
                                              std::uint32_t mask, bool includeTriggers) const {
  std::vector<RaycastHit> out;
  glm::vec3 dir;
  if (!unitDirection(direction, dir)) return out;
  forEachCandidate(mask, includeTriggers, [&](Collider& c, const geom::Shape& s) {
    geom::RayHit h;
    if (!cast(s, dir, h)) return;
    fillHit(out.emplace_back(), h, c);
  });
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return out;
}

bool PhysicsScene::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, std::uint32_t layerMask, bool includeTriggers) const {
  glm::vec3 dir;
  if (!unitDirection(direction, dir)) return false;
  // Keep the nearest candidate and fill the hit record once, at the end.
  Collider* nearest = nullptr;
  geom::RayHit best;
  forEachCandidate(layerMask, includeTriggers, [&](Collider& c, const geom::Shape& s) {
    geom::RayHit h;
    if (geom::raycast(s, origin, dir, maxDistance, h) && (!nearest || h.distance < best.distance)) {
      best = h;
      nearest = &c;
    }
  });
  if (nearest) fillHit(hit, best, *nearest);
  return nearest != nullptr;
}

std::vector<RaycastHit> PhysicsScene::raycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 std::uint32_t layerMask,
                                                 bool includeTriggers) const {
  return castAll(
      direction,
      [&](const geom::Shape& s, const glm::vec3& dir, geom::RayHit& h) {
        return geom::raycast(s, origin, dir, maxDistance, h);
      },
      layerMask, includeTriggers);
}

bool PhysicsScene::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                              bool includeTriggers) const {
  glm::vec3 dir;
  if (!unitDirection(direction, dir)) return false;
  Collider* nearest = nullptr;
  geom::RayHit best;
  forEachCandidate(layerMask, includeTriggers, [&](Collider& c, const geom::Shape& s) {
    geom::RayHit h;
    if (geom::sphereCast(s, origin, radius, dir, maxDistance, h) &&
        (!nearest || h.distance < best.distance)) {
      best = h;
      nearest = &c;
    }
  });
  if (nearest) fillHit(hit, best, *nearest);
  return nearest != nullptr;
}

std::vector<RaycastHit> PhysicsScene::sphereCastAll(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    std::uint32_t layerMask,
                                                    bool includeTriggers) const {
  return castAll(
      direction,
      [&](const geom::Shape& s, const glm::vec3& dir, geom::RayHit& h) {
        return geom::sphereCast(s, origin, radius, dir, maxDistance, h);
      },
      layerMask, includeTriggers);
}

std::vector<Collider*> PhysicsScene::overlapSphere(const glm::vec3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   bool includeTriggers) const {
  std::vector<Collider*> out;
  if (!(radius >= 0)) return out;
  geom::Shape probe = geom::Shape::sphere(center, radius);
  forEachCandidate(layerMask, includeTriggers, [&](Collider& c, const geom::Shape& s) {
    geom::ContactInfo info;
    if (geom::contact(s, probe, 0, info)) out.push_back(&c);
  });
  return out;
}

bool PhysicsScene::linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                            std::uint32_t layerMask, bool includeTriggers) const {
  glm::vec3 d = end - start;
  float len = glm::length(d);
  if (!(len > 1e-9f)) return false;
  return raycast(start, d / len, hit, len, layerMask, includeTriggers);
}

}  // namespace engine
