/*
 * Plays one timeline of three cues at 30, 60 and 240 steps a second and checks the game time at
 * which each arrives. The player calls the probe's operation by name, the probe keeps the id and
 * time, and the test reads that list back. A pause halfway must hold the last cue without losing
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/CutscenePlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace {

// Notes the game time of every cue that reaches it.
class CueProbe : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CueProbe>& t) { t.operation("Cue", &CueProbe::Cue); }
  void Cue(int id) { seen.push_back({id, world().time()}); }
  struct Seen {
    int id;
    double at;
  };
  std::vector<Seen> seen;
};

}  // namespace

KORVANE_REGISTER(CueProbe)

namespace {

TEST(CutscenePlayer, FiresCuesInTimeOrderAtTheirFrameAtEveryStepAndHoldsWhilePaused) {
  for (double step : {1.0 / 30, 1.0 / 60, 1.0 / 240}) {
    engine::World world;
    world.setFrameStep(step);
    engine::SceneObject* target = world.createObject("Target");
    auto* probe = target->addComponent<CueProbe>();
    // Created inactive so that duration and cues are in place before activateNew; the cues go in
    // as 2, 0, 1, leaving their times to decide the order.
    engine::SceneObject* g = world.createObjectInactive("Track");
    auto* director = g->addComponent<engine::CutscenePlayer>();
    director->duration = 3;
    for (auto [id, time] : {std::pair{2, 2.5}, {0, 0.0}, {1, 1.0}}) {
      engine::TimelineCue cue;
      cue.time = time;
      cue.action.target = target;
      cue.action.operation = "Cue";
      cue.action.argument = id;
      director->cues.push_back(cue);
    }
    world.activateNew(*g);
    world.runFor(1.5);
    director->pause();
    world.runFor(5);
    EXPECT_EQ(probe->seen.size(), 2u) << step;
    director->resume();
    world.runFor(2);
    ASSERT_EQ(probe->seen.size(), 3u) << step;
    const double expected[] = {step, 1.0, 7.5};  // cue 0 on the first frame; 5 s paused
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(probe->seen[i].id, i) << step;
      // Each cue must land on the first frame at or after its time: at 1/30, cue 1 may be seen
      // from 1.0 up to but not including 1.0333. The 1e-9 absorbs rounding.
      EXPECT_LT(probe->seen[i].at - expected[i], step - 1e-9) << step << " cue " << i;
      EXPECT_GE(probe->seen[i].at, expected[i] - 1e-9) << step << " cue " << i;
    }
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 3);
  }
}

}  // namespace
