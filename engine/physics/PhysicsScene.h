#pragma once
// The world's physics: the colliders and bodies currently in play, the physics step with its
// contact calls, and the scene queries (ray casts, sphere sweeps, overlaps).
//
// Contact calls go to every enabled behaviour of the collider's object and, when the
// collider moves with a rigidbody on another object, of the body's object too. A behaviour
// whose object is hidden or destroyed (even pending the end of the frame) gets no further
// calls; calls about such an object to the other side still arrive within the same step.
// A collider that leaves the scene (its object hidden or destroyed, or the collider
// disabled) ends its contacts at once: each side still active gets its exit call right then.
// Nothing is stepped while the game is paused (time scale 0).
//
// Queries ignore triggers unless asked, and see a cast that starts inside a collider as a hit
// at distance 0 (point at the origin for rays, the nearest surface point for sphere casts,
// normal facing back along the cast).
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsScene : public WorldSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsScene(World& world);
  ~PhysicsScene() override;

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(const glm::vec3& g) { gravity_ = g; }

  void fixedStep(double deltaTime) override;
  void sceneUnloading() override;

  // ---- queries (directions need not be unit length; a zero direction hits nothing) ----
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = kInfinity, std::uint32_t layerMask = LayerMask::kAll,
               bool includeTriggers = false) const;
  // Every collider along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = kInfinity,
                                     std::uint32_t layerMask = LayerMask::kAll,
                                     bool includeTriggers = false) const;
  bool sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                  RaycastHit& hit, float maxDistance = kInfinity,
                  std::uint32_t layerMask = LayerMask::kAll, bool includeTriggers = false) const;
  std::vector<RaycastHit> sphereCastAll(const glm::vec3& origin, float radius,
                                        const glm::vec3& direction, float maxDistance = kInfinity,
                                        std::uint32_t layerMask = LayerMask::kAll,
                                        bool includeTriggers = false) const;
  // Colliders touching or inside the sphere, in scene order.
  std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                       std::uint32_t layerMask = LayerMask::kAll,
                                       bool includeTriggers = false) const;
  // The first collider between two points.
  bool linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                std::uint32_t layerMask = LayerMask::kAll, bool includeTriggers = false) const;

  // ---- what is in play ----
  std::size_t colliderCount() const { return entries_.size(); }
  Collider& colliderAt(std::size_t i) const { return *entries_[i].collider; }
  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  void refreshEntries();
  void deliver(const ContactEvent& e);

  template <class Visit>
  void forEachCandidate(std::uint32_t layerMask, bool includeTriggers, Visit&& visit) const;
  template <class Cast>
  std::vector<RaycastHit> castAll(const glm::vec3& direction, Cast&& cast, std::uint32_t mask,
                                  bool includeTriggers) const;

  World& world_;
  glm::vec3 gravity_{0, -9.81f, 0};
  std::vector<ColliderEntry> entries_;
  std::vector<Rigidbody*> bodies_;
  ContactTracker contacts_;
  std::uint64_t nextId_ = 0;
};

}  // namespace engine
