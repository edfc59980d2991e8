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
// normal facing back along the cast). They test only the colliders the broad phase
// (BroadPhase.h) finds near the ray or volume, with the colliders' current poses; equally
// near hits come in the order the colliders entered the scene's list (colliderAt), as
// overlaps do.
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RayHit.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsScene : public WorldSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Which hits a filtered query takes: the collider and the distance along the cast.
  using ColliderFilter = std::function<bool(const Collider&, float distance)>;

  explicit PhysicsScene(World& world);
  ~PhysicsScene() override;

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(const glm::vec3& g) { gravity_ = g; }

  void fixedStep(double deltaTime) override;
  void sceneUnloading() override;

  // ---- queries (directions need not be unit length; a zero direction hits nothing) ----
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RayHit& hit,
               float maxDistance = kInfinity, std::uint32_t layers = LayerSet::kAll,
               bool includeTriggers = false) const;
  // The nearest collider along the ray that `accept` takes (sight lines skip the looker's
  // own colliders this way); false when there is none.
  bool raycastNearest(const glm::vec3& origin, const glm::vec3& direction, RayHit& hit,
                      float maxDistance, const ColliderFilter& accept,
                      std::uint32_t layers = LayerSet::kAll, bool includeTriggers = false) const;
  // Every collider along the ray, nearest first.
  std::vector<RayHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                 float maxDistance = kInfinity,
                                 std::uint32_t layers = LayerSet::kAll,
                                 bool includeTriggers = false) const;
  bool sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RayHit& hit,
                  float maxDistance = kInfinity, std::uint32_t layers = LayerSet::kAll,
                  bool includeTriggers = false) const;
  std::vector<RayHit> sphereCastAll(const glm::vec3& origin, float radius,
                                    const glm::vec3& direction, float maxDistance = kInfinity,
                                    std::uint32_t layers = LayerSet::kAll,
                                    bool includeTriggers = false) const;
  // Colliders touching or inside the sphere, in scene order.
  std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                       std::uint32_t layers = LayerSet::kAll,
                                       bool includeTriggers = false) const;
  // The colliders whose world bounds may reach into the box [lo, hi] (triggers included), in
  // the order of the scene's list: a short list to test exactly, never missing one that does.
  std::vector<Collider*> collidersNear(const glm::vec3& lo, const glm::vec3& hi) const;
  // The first collider between two points.
  bool linecast(const glm::vec3& start, const glm::vec3& end, RayHit& hit,
                std::uint32_t layers = LayerSet::kAll, bool includeTriggers = false) const;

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

  // Brings the broad phase up to date with the poses that changed since the last query.
  void syncPoses() const;
  void syncBelow(const Transform& t) const;
  // The colliders near the ray (or, for a positive `radius`, the swept sphere) that pass
  // the layer and trigger filters, in no set order.
  std::vector<Collider*> candidates(const glm::vec3& origin, const glm::vec3& unitDirection,
                                    float maxDistance, float radius, std::uint32_t layers,
                                    bool includeTriggers) const;
  template <class Cast>
  bool castNearest(const std::vector<Collider*>& candidates, Cast&& cast,
                   const ColliderFilter* accept, RayHit& hit) const;
  template <class Cast>
  std::vector<RayHit> castAll(const std::vector<Collider*>& candidates, Cast&& cast) const;

  World& world_;
  glm::vec3 gravity_{0, -9.81f, 0};
  std::vector<ColliderEntry> entries_;
  std::vector<Rigidbody*> bodies_;
  mutable BroadPhase broad_;
  mutable std::vector<Ref<Transform>> moved_;  // poses taken from the world, reused
  mutable std::uint64_t polledFrame_ = 0;
  mutable bool polled_ = false;
  ContactTracker contacts_;
  std::uint64_t nextId_ = 0;
};

}  // namespace engine
