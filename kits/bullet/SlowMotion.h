#pragma once
// The game time scale of a bullet shot, counted in real time: a target scale held for a
// number of real seconds, approached halfway on every update, and then 1 again.
//
// The clock touches the time scale only while it owns it: as soon as something else sets the
// scale (the pause, the mission's periodic reset, another slow motion), it lets go until the
// next start. So a pause is never pulled back up, and a reset ends the slow motion.
// The physics step follows the time scale by itself (it is stepped in game time).
namespace engine {
class World;
}  // namespace engine

namespace kits::bullet {

class SlowMotion {
 public:
  // Below this distance from the target the scale is set to the target exactly.
  static constexpr float kSnap = 0.001f;

  // Target `scale` for `seconds` of real time from now; the scale moves there on updates.
  void start(engine::World& world, float scale, double seconds);
  // The same, and the game time scale becomes `scale` at once.
  void startNow(engine::World& world, float scale, double seconds);
  // Once per frame: moves the scale halfway towards the target (1 once the time is up).
  void update(engine::World& world);

  // Whether the clock still drives the time scale.
  bool active() const { return owning_; }
  // The scale the clock moves towards now.
  float target() const { return target_; }
  // Real time at which the target returns to 1.
  double endsAt() const { return until_; }

 private:
  void write(engine::World& world, float scale);

  float target_ = 1;
  double until_ = 0;
  bool owning_ = false;
  float written_ = 1;
};

}  // namespace kits::bullet
