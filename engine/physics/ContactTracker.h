#pragma once
// Keeps the touching pairs between physics steps and turns changes into enter, stay and exit
// events. A pair needs a body (enabled rigidbody or character controller) on at least one
// side; it is a trigger contact if either side is a trigger, else a collision contact.
// Events are handed to a sink in a deterministic order (by the colliders' scene ids). The
// sink may hide, destroy or disable anything: a pair whose collider leaves the scene ends at
// once with exit events to each side that had its enter event.
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/ColliderEntry.h"

namespace engine {

class Collider;

enum class ContactPhase { Enter, Stay, Exit };

// As seen from the receiving side ("self").
struct ContactEvent {
  ContactPhase phase = ContactPhase::Enter;
  bool trigger = false;
  Ref<Collider> self, other;
  glm::vec3 point{0, 0, 0};
  glm::vec3 normal{0, 1, 0};            // from the other collider toward self
  glm::vec3 relativeVelocity{0, 0, 0};  // of the other side relative to self
  float separation = 0;
};

class ContactTracker {
 public:
  // Solid pairs this close count as touching, so that resting bodies stay in contact.
  static constexpr float kContactOffset = 0.01f;

  using Sink = std::function<void(const ContactEvent&)>;
  explicit ContactTracker(Sink sink) : sink_(std::move(sink)) {}

  // Finds the pairs touching now and compares them with the previous step.
  // Adds to `out` the indices of the entries whose bounds may come within `margin` of the
  // entry's (a superset; every pair is tested exactly).
  using Near =
      std::function<void(const ColliderEntry&, float margin, std::vector<std::size_t>& out)>;
  void collect(const std::vector<ColliderEntry>& entries, const Near& nearTo);
  // Sends the events found by the last collect.
  void dispatch();
  // The collider with this id left the scene: its pairs end now.
  void removeCollider(std::uint64_t id);
  // Forgets every pair without events (the scene is being emptied).
  void clear();
  std::size_t size() const { return contacts_.size(); }

 private:
  struct Key {
    std::uint64_t lo = 0, hi = 0;
    bool operator==(const Key&) const = default;
    bool operator<(const Key& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
  };
  struct Record {
    Key key;
    Ref<Collider> a, b;  // a has the lower id
    bool trigger = false;
    bool fresh = true;  // enter events not sent yet
    bool enteredA = false, enteredB = false;
    glm::vec3 point{0, 0, 0}, normal{0, 1, 0}, relativeVelocity{0, 0, 0};  // b toward a
    float separation = 0;
  };

  Record* find(const Key& key);
  void send(ContactPhase phase, const Record& r, bool toA);

  Sink sink_;
  std::vector<Record> contacts_, next_, ended_;
  std::vector<Key> order_;
};

}  // namespace engine
