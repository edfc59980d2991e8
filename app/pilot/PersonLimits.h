#pragma once
// A person's limits on the pilot (Skill.h), between what the scene shows (the senses' view)
// and the thumbs (the brain's action):
//
//   - what it knows: an enemy is in sight once it stands in front (within the skill's front
//     angle of the crosshair) with nothing between, and the reaction time has passed since it
//     came there; an enemy off screen or behind cover is known only by its direction, from its
//     spawn warning (noticed a moment after it spawns), from a hit taken (the damage arc), or
//     because it was in sight a moment ago; an enemy it knows nothing of is left out;
//   - while an enemy is known only by its direction, the dropped orbs wait: the person turns
//     to the enemy first;
//   - the crosshair on an enemy counts only once that enemy is in sight;
//   - where it aims: the points it aims at lie off by a wandering error, drawn anew now and
//     then;
//   - how its thumbs move: never turning faster than the skill's cap, and letting go of every
//     control for a short pause now and then (never in the middle of a gesture).
//
// Its random draws come from its own generator, seeded by the run, so the world's generator
// sees the same draws as with the expert pilot, and a run repeats exactly.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

#include "app/pilot/HuntingView.h"
#include "app/pilot/PilotView.h"
#include "app/pilot/Skill.h"
#include "engine/core/Random.h"

namespace app::pilot {

class PersonLimits {
 public:
  PersonLimits(const SkillLimits& limits, std::uint64_t seed);

  // Forgets every enemy and timer (a new level).
  void reset();

  // The view as the person knows it.
  PilotView perceive(const PilotView& view);
  HuntView perceive(const HuntView& view);

  // The thumbs as the person moves them, `frameSeconds` of real time after the last frame.
  void limit(PilotAction& thumbs, double time, glm::vec2 lookDegreesPerUnit, double frameSeconds);
  void limit(HuntAction& action, double time, glm::vec2 lookDegreesPerUnit, double frameSeconds);

  bool pausing(double time) const { return time < pauseUntil_; }

 private:
  // What the person makes of one enemy this frame.
  enum class Knowledge { None, Direction, InSight };
  struct Glimpse {
    std::uintptr_t key;
    glm::vec3 point;  // where it is looked at
    bool clear;       // nothing between the eye and it
  };
  struct Memory {
    double noticeAt = -1;      // from then on its direction is known; -1 not yet
    double inFrontSince = -1;  // -1 while not in front
    double lastInFront = -1e9;
    bool inSight = false;
  };

  std::vector<Knowledge> know(const std::vector<Glimpse>& glimpses, double time,
                              const glm::vec3& eye, const glm::vec3& forward, float fieldOfView,
                              bool hurt);
  bool inFront(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& point,
               float fieldOfView) const;
  // The sights of `view` (its member `sights`) as the person takes them in: those it knows
  // nothing of go, those it knows only the direction of are hidden by `hide`, those in sight
  // are aimed at with the aim error; `known` gets what it made of each.
  template <class View, class Sight, class Hide>
  View perceiveSights(const View& view, std::vector<Sight> View::*sights, Hide hide,
                      std::vector<Knowledge>& known);
  // `point` seen from `eye` with the current aim error.
  glm::vec3 misaimed(const glm::vec3& eye, const glm::vec3& point) const;
  void wander(double time);
  // The pause timer; true while the thumbs must stay off the controls.
  bool paused(double time, bool gesture);
  static void capLook(float& axis, float degreesPerUnit, float maxDegrees);

  SkillLimits limits_;
  std::uint64_t seed_;
  engine::Random random_;
  std::unordered_map<std::uintptr_t, Memory> memory_;
  float lastHealth_ = -1;
  glm::vec2 aimError_{0, 0};  // degrees: yaw, elevation
  double nextAimAt_ = -1;
  double nextPauseAt_ = -1;
  double pauseUntil_ = -1;
};

}  // namespace app::pilot
