#pragma once
// Where rounds landed, kept for the drawn frame only: a hole and a dust puff where a round
// struck scenery, a puff of blood where it struck a character. Each kind has a small fixed
// ring (the oldest record gives way to the newest), filled as rounds land and read when a
// frame is built, so that a headless run pays a few stores per hit and nothing per frame.
// The game's rules never read it; it draws nothing itself.
//
// A record holds the struck object and the point and normal in that object's own space, so
// that its marks stay on it when it moves and go when it goes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace kits::effects {

enum class ImpactKind : std::uint8_t { Scenery, Flesh };

struct Impact {
  ImpactKind kind = ImpactKind::Scenery;
  double time = 0;  // game seconds when the round arrives (may lie ahead of the shot)
  engine::Ref<engine::SceneObject> struck;
  glm::vec3 localPoint{0, 0, 0};
  glm::vec3 localNormal{0, 1, 0};  // out of the struck surface, in the object's space
  glm::vec3 direction{0, 0, 1};    // the round's flight, world space
  std::uint32_t serial = 0;        // counts the records of the world: scatters each puff
};

// The last `N` records, oldest first.
template <std::size_t N>
class ImpactRing {
 public:
  static constexpr std::size_t kCapacity = N;
  void push(Impact impact) {
    slots_[next_] = std::move(impact);
    next_ = (next_ + 1) % N;
    if (size_ < N) ++size_;
  }
  std::size_t size() const { return size_; }
  // The i-th oldest record; i < size().
  const Impact& operator[](std::size_t i) const { return slots_[(next_ + N - size_ + i) % N]; }
  void clear() {
    slots_ = {};
    size_ = next_ = 0;
  }

 private:
  std::array<Impact, N> slots_{};
  std::size_t size_ = 0, next_ = 0;
};

class ImpactMarks : public engine::WorldSystem {
 public:
  static constexpr std::size_t kHoles = 48;   // scenery hits whose holes are drawn
  static constexpr std::size_t kWounds = 16;  // character hits, for their blood puffs

  explicit ImpactMarks(engine::World&) {}

  // What a round that strikes `object` leaves: blood on a character (an object tagged
  // "Enemy", or one under it), nothing on the player (tagged "Player", or under it: its
  // hits show as the blood over the view), a hole on anything else.
  static std::optional<ImpactKind> kindFor(const engine::SceneObject& object);

  // Records a round that arrives at game time `time` at world `point` of `struck`, whose
  // surface faces `normal` there, travelling along `direction`. Nothing is recorded for
  // the player (see kindFor), nor on an object scaled to nothing. A zero normal is taken as
  // facing back along the flight.
  static void record(engine::World& world, engine::SceneObject& struck, glm::vec3 point,
                     glm::vec3 normal, glm::vec3 direction, double time);

  const ImpactRing<kHoles>& holes() const { return holes_; }
  const ImpactRing<kWounds>& wounds() const { return wounds_; }

  void sceneUnloading() override;

 private:
  ImpactRing<kHoles> holes_;
  ImpactRing<kWounds> wounds_;
  std::uint32_t serial_ = 0;
};

}  // namespace kits::effects
