#pragma once
// The pilot's decisions, frame by frame, from what it sees (PilotView) to what its thumbs do
// (PilotAction):
//
//   - a soldier in sight: turn toward the nearest one (its head when close or when only the
//     head shows, else its chest) and hold fire while the crosshair is on any soldier, moving
//     as Footwork says (strafing, an orb nearby when hurt, falling back when health is low);
//     when the crosshair stays on something else in front of it (a fallen soldier, scenery),
//     a step to the side;
//   - two or more soldiers in sight close together and within throwing range: take the
//     grenade thrower, aim so that the throw comes down in the middle of the group, throw,
//     then swipe back to a gun;
//   - no soldier in sight: walk to the nearest dropped orb, else toward the nearest living
//     soldier until it comes into sight;
//   - the assault gun is its gun: when it is out of rounds, a swipe to the pistol, and back
//     to the assault gun a moment later.
//
// Random choices come from the generator it is given (the world's seeded one), so a run
// repeats exactly.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "app/pilot/Footwork.h"
#include "app/pilot/PilotView.h"

namespace engine {
class Random;
}

namespace app::pilot {

struct PilotTuning {
  float lookShare = 0.35f;   // of the aiming error closed per frame
  float headShotRange = 22;  // aims at heads closer than this, at chests beyond
  // Seconds before it goes back from the pistol to the assault gun, drawn in this range.
  float switchEveryMin = 1;
  float switchEveryMax = 3;
  float groupRadius = 12;      // soldiers this close to one of them make a group with it
  int groupSize = 2;           // soldiers in a group worth a grenade
  float grenadeRangeMin = 12;  // distance to the group's middle (the blast reaches 10)
  float grenadeRangeMax = 45;
  float grenadeSpeed = 26.5f;     // metres per second a throw leaves the hand at
  float grenadeCooldown = 4;      // seconds from one throw to the next
  float grenadeAimTolerance = 2;  // degrees
  double grenadeStepTimeout = 3;  // seconds for any step of a throw before giving it up
  double gestureGap = 0.3;        // seconds between two swipes
  double outOfRoundsRetry = 3;    // seconds between switches while every gun is empty
  float collectLevelDrop = 0.8f;  // looks this far below eye height when walking to an orb
  float blockedAimTolerance = 1;  // degrees: aimed at the soldier, yet the ray meets another
  double blockedSeconds = 1;      // object for this long: a step aside
  double sidestepSeconds = 1;
};

class PilotBrain {
 public:
  explicit PilotBrain(PilotTuning tuning = {}) : tuning_(tuning) {}

  PilotAction decide(const PilotView& view, engine::Random& random);
  // Forgets plans and timers (a new level).
  void reset();

  std::uintptr_t target() const { return target_; }
  bool throwing() const { return grenade_.has_value(); }

 private:
  enum class GrenadeStep { Take, WaitThrower, Aim, Throw, Recover };
  struct GrenadePlan {
    GrenadeStep step = GrenadeStep::Take;
    double since = 0;  // the step's start
    glm::vec3 point{0, 0, 0};
    int grenadesAtStart = 0;
  };

  const SoldierSight* chooseTarget(const PilotView& view);
  std::optional<glm::vec3> groupToBomb(const PilotView& view) const;
  void fight(const PilotView& view, const SoldierSight& target, engine::Random& random,
             PilotAction& action);
  void walkTo(const PilotView& view, const glm::vec3& point, float lookHeight,
              PilotAction& action) const;
  void throwGrenade(const PilotView& view, PilotAction& action);
  // Where to aim for a throw that comes down at `point`.
  glm::vec3 lobbed(const glm::vec3& eye, const glm::vec3& point) const;
  void manageWeapons(const PilotView& view, engine::Random& random, PilotAction& action);
  bool gestureFree(const PilotView& view) const { return view.time >= gestureFreeAt_; }
  void swipe(const PilotView& view, Swipe direction, const char* why, PilotAction& action);

  PilotTuning tuning_;
  std::uintptr_t target_ = 0;
  std::optional<GrenadePlan> grenade_;
  double nextSwitchAt_ = -1;
  double nextGrenadeAt_ = 0;
  double gestureFreeAt_ = 0;
  double nextStuckSwitchAt_ = 0;
  double blockedSince_ = -1;
  double sidestepUntil_ = -1;
  float sidestep_ = 0;
  Footwork footwork_;
};

}  // namespace app::pilot
