/*
 * Picks the joystick value for a fight from one view of the scene. An orb worth taking comes
 * first, then falling back, then strafing, and the chosen push is checked against the edge of the
 * field last. Orb and fall-back pushes are worked out afresh on each call; the strafe side, its
 * turning time and the last mode are kept between calls.
 */
#include "app/pilot/Footwork.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Random.h"

namespace app::pilot {
namespace {

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// A maximum of zero counts as full health, so such a view never triggers a retreat or a detour.
float healthShare(const PilotView& view) {
  return view.maxHealth > 0 ? view.health / view.maxHealth : 1;
}

glm::vec2 unit(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1e-4f ? v / length : glm::vec2(0, 0);
}

}  // namespace

glm::vec2 localDirection(const glm::vec3& forward, const glm::vec3& from, const glm::vec3& to) {
  glm::vec3 ahead{forward.x, 0, forward.z};
  if (glm::length(ahead) < 1e-6f) ahead = {0, 0, 1};
  ahead = glm::normalize(ahead);
  // The right-hand side of `ahead` on the ground: looking along +Z (0, 0, 1) gives +X (1, 0, 0).
  const glm::vec3 right{ahead.z, 0, -ahead.x};
  const glm::vec3 way{to.x - from.x, 0, to.z - from.z};
  return {glm::dot(way, right), glm::dot(way, ahead)};
}

void Footwork::reset() {
  mode_ = Mode::Strafe;
  turnAt_ = -1;
  side_ = 1;
}

bool Footwork::fallingBack(const PilotView& view) const {
  return healthShare(view) < tuning_.fallBackShare;
}

const glm::vec3* Footwork::orbWorthTaking(const PilotView& view) const {
  if (healthShare(view) >= tuning_.hurtShare) return nullptr;
  const glm::vec3* best = nullptr;
  for (const glm::vec3& orb : view.orbs) {
    const float d = flatDistance(orb, view.feet);
    // On equal distances the orb listed first wins.
    if (d <= tuning_.orbReach && (!best || d < flatDistance(*best, view.feet))) best = &orb;
  }
  return best;
}

glm::vec2 Footwork::fighting(const PilotView& view, engine::Random& random, const char*& note) {
  note = nullptr;
  Mode mode = Mode::Strafe;
  glm::vec2 stick{0, 0};
  const glm::vec3* orb = orbWorthTaking(view);
  if (orb) {
    mode = Mode::Orb;
    stick = unit(localDirection(view.forward, view.feet, *orb));
  } else if (fallingBack(view)) {
    // Away from the middle of the soldiers in sight.
    glm::vec3 middle{0, 0, 0};
    int seen = 0;
    for (const SoldierSight& s : view.soldiers)
      if (s.visible) {
        middle += s.feet;
        ++seen;
      }
    // With no soldier in sight there is nothing to back away from, so the mode stays on strafing
    // even at low health.
    if (seen > 0) {
      mode = Mode::FallBack;
      stick = -unit(localDirection(view.forward, view.feet, middle / static_cast<float>(seen)));
    }
  }
  if (mode == Mode::Strafe) {
    // A negative `turnAt_` means no strafe has begun since the reset: the first side is drawn at
    // random, and later turns just swap it. The time runs on during other modes, so a strafe taken
    // up again may turn at once.
    if (turnAt_ < 0 || view.time >= turnAt_) {
      side_ = turnAt_ < 0 ? (random.range(0, 2) == 0 ? -1.0f : 1.0f) : -side_;
      turnAt_ = view.time + random.range(static_cast<float>(tuning_.strafeMin),
                                         static_cast<float>(tuning_.strafeMax));
    }
    stick = {side_ * tuning_.strafeStick, 0};
  }
  // Keep on the field: no push that leads further out past its edge.
  const glm::vec3 ahead =
      glm::normalize(glm::vec3(view.forward.x, 0, view.forward.z) + glm::vec3(0, 0, 1e-6f));
  const glm::vec3 right{ahead.z, 0, -ahead.x};
  const glm::vec3 world = right * stick.x + ahead * stick.y;
  const glm::vec3 next = view.feet + world;
  // Tests a point one full push ahead, per axis. With a half width of 46, a push of 1 outward from
  // x = 45.5 reaches 46.5 and is refused; from x = 47 a push back to 46.2 passes, so a player
  // already outside can return.
  if ((std::abs(next.x) > tuning_.fieldHalf && std::abs(next.x) > std::abs(view.feet.x)) ||
      (std::abs(next.z) > tuning_.fieldHalf && std::abs(next.z) > std::abs(view.feet.z))) {
    if (mode == Mode::Strafe) {
      // The side itself is swapped too, or the next call would push at the edge again.
      side_ = -side_;
      stick.x = -stick.x;
    } else {
      stick = {0, 0};
    }
  }
  // The note is given only on a change of mode. As `reset` sets strafing, a fight that opens with
  // strafing gives none.
  if (mode != mode_) {
    mode_ = mode;
    note = mode == Mode::Orb        ? "to an orb (hurt)"
           : mode == Mode::FallBack ? "falling back (health low)"
                                    : "strafing";
  }
  return stick;
}

}  // namespace app::pilot
