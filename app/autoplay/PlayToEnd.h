#pragma once
// The frame loop of one level played by the pilot in a sweep, for Mission and Hunting alike:
// steps the world until the watch sees the level end, the play bounds stop it or the level's
// scene is left, and fills in the result's play figures.
#include <cstdint>
#include <string>

#include "app/autoplay/LevelSweep.h"
#include "app/autoplay/PlayLimit.h"
#include "engine/core/World.h"

namespace app::autoplay {

// Why a run stopped early, as a sweep line says it.
inline const char* stopReason(PlayStop stop) {
  return stop == PlayStop::TimeLimit        ? "time limit"
         : stop == PlayStop::TimeStoodStill ? "game time stood still"
                                            : "the application quit";
}

// `Watch` has end() (compared with `running`) and observe() (false once the scene is gone);
// `left` names what was left ("the mission scene"). Sets r.stopped, r.slowFrames, r.gameTime
// and r.frames; the caller reads the outcome and counts from its watch.
template <class Watch, class End>
void playToEnd(engine::World& world, Watch& watch, End running, double timeLimit, const char* left,
               LevelResult& r) {
  const std::uint64_t frameStart = world.frameCount();
  const PlayLimit limit(world, timeLimit);
  while (watch.end() == running) {
    if (const PlayStop stop = limit.check(); stop != PlayStop::None) {
      r.stopped = stopReason(stop);
      break;
    }
    world.step();
    if (world.timeScale() > 0 && world.timeScale() < 1) ++r.slowFrames;
    if (!watch.observe()) {
      r.stopped = std::string(left) + " was left";
      break;
    }
  }
  r.gameTime = limit.elapsed();
  r.frames = world.frameCount() - frameStart;
}

}  // namespace app::autoplay
