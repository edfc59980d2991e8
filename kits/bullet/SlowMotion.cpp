/*
 * Eases the world's time scale from frame to frame and compares it with the value last written to
 * notice a change made elsewhere.
 */
#include "kits/bullet/SlowMotion.h"

#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace kits::bullet {

void SlowMotion::start(engine::World& world, float scale, double seconds) {
  target_ = scale < 0 ? 0 : scale;
  until_ = world.unscaledTime() + seconds;
  owning_ = true;
  written_ = world.timeScale();
}

void SlowMotion::startNow(engine::World& world, float scale, double seconds) {
  start(world, scale, seconds);
  write(world, target_);
}

void SlowMotion::write(engine::World& world, float scale) {
  world.setTimeScale(scale);
  // Read back, so the comparison in update uses the value the world really holds.
  written_ = world.timeScale();
}

void SlowMotion::update(engine::World& world) {
  if (!owning_) return;
  if (world.timeScale() != written_) {
    // Someone else set the time scale: theirs wins.
    owning_ = false;
    target_ = 1;
    return;
  }
  if (world.unscaledTime() + engine::Scheduler::kTolerance >= until_) target_ = 1;
  const float now = world.timeScale();
  // From 1 towards 0.2 the updates give 0.6, 0.4, 0.3; halving alone would only creep closer,
  // hence the snap.
  float next = now + (target_ - now) * 0.5f;
  if (std::abs(next - target_) < kSnap) next = target_;
  write(world, next);
  if (target_ == 1 && next == 1) owning_ = false;
}

}  // namespace kits::bullet
