#pragma once
// Where the pilot's left thumb pushes the joystick while it fights, as a decent player
// moves: it strafes from side to side while firing, walks over to a dropped orb nearby when
// it has been hurt, and falls back, away from the soldiers it sees, when its health runs low,
// staying on the field. Plain data in, a stick value out (x right, y ahead, each -1..1).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/pilot/PilotView.h"

namespace engine {
class Random;
}

namespace app::pilot {

struct FootworkTuning {
  double strafeMin = 0.8;  // seconds one way, drawn in this range
  double strafeMax = 1.8;
  float strafeStick = 1;
  float hurtShare = 0.75f;     // health share below which orbs are worth a detour
  float orbReach = 14;         // metres: orbs farther away wait for a quiet moment
  float fallBackShare = 0.4f;  // health share below which it backs away
  float fieldHalf = 46;        // metres from the middle that it keeps within
};

class Footwork {
 public:
  explicit Footwork(FootworkTuning tuning = {}) : tuning_(tuning) {}

  // The stick while fighting; `note` names a change of footwork worth telling (else empty).
  glm::vec2 fighting(const PilotView& view, engine::Random& random, const char*& note);
  // The nearest orb within reach when the health is below the hurt share.
  const glm::vec3* orbWorthTaking(const PilotView& view) const;
  bool fallingBack(const PilotView& view) const;
  void reset();

  const FootworkTuning& tuning() const { return tuning_; }

 private:
  enum class Mode { Strafe, Orb, FallBack };
  FootworkTuning tuning_;
  Mode mode_ = Mode::Strafe;
  double turnAt_ = -1;
  float side_ = 1;
};

// The direction of `to` seen from `from` in the frame of a player looking along `forward`:
// x to the right, y ahead (the joystick's axes), not normalised.
glm::vec2 localDirection(const glm::vec3& forward, const glm::vec3& from, const glm::vec3& to);

}  // namespace app::pilot
