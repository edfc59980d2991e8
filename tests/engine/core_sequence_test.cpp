// Timed sequences and delayed calls: wait kinds, time scale, exact time, stop rules,
// hazards inside a running step, failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "tests/engine/core_test_support.h"

namespace {

// Owns the sequences of a test; writes its per-frame calls to an optional journal and can
// start a sequence from its first update.
class CoreSequenceHost : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreSequenceHost>& t) {
    // Gives invoke() a name to call; the other way to use invoke() is to pass a callable.
    t.operation("Tick", &CoreSequenceHost::tick);
  }
  void tick() { ++ticks; }

  int ticks = 0;
  coretest::Journal* journal = nullptr;
  std::function<void()> onFirstUpdate;

 protected:
  void update() override {
    if (journal) journal->add("update");
    // The member is emptied before the callable runs, so it runs in one update only and may itself
    // set a new callback.
    if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
  }
  void afterUpdate() override {
    if (journal) journal->add("afterUpdate");
  }
};

}  // namespace

KORVANE_REGISTER(CoreSequenceHost)

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;
using engine::World;

Sequence waitGame(double seconds) {
  co_await engine::seconds(seconds);
}

// Spends half of the time in a child and half in its own wait, so time lost on the way back from a
// child would make it end late.
Sequence halves(double seconds) {
  co_await waitGame(seconds / 2);
  co_await engine::seconds(seconds / 2);
}

// Never returns by itself. It keeps a plain pointer to a counter of the test, so no frame may run
// this sequence once that counter is out of scope.
Sequence tickEvery(double seconds, int* count) {
  while (true) {
    co_await engine::seconds(seconds);
    ++*count;
  }
}

// Same rhythm as tickEvery, but each round creates and finishes a child, which must not shift the
// next deadline.
Sequence tickEveryThroughChild(double seconds, int* count) {
  while (true) {
    co_await waitGame(seconds);
    ++*count;
  }
}

Sequence typeText(int characters, double perCharacter, std::uint64_t* doneFrame) {
  for (int i = 0; i < characters; ++i) co_await engine::seconds(perCharacter);
  *doneFrame = World::current().frameCount();
}

enum class WaitOn { Game, Real, Frame, EndOfFrame, Child };

// Sets ran before its first wait and doneFrame after it, so a test can tell a sequence that never
// began from one that is still waiting.
Sequence waitOnce(WaitOn kind, double seconds, bool* ran, std::uint64_t* doneFrame) {
  *ran = true;
  switch (kind) {
    case WaitOn::Game:
      co_await engine::seconds(seconds);
      break;
    case WaitOn::Real:
      co_await engine::realSeconds(seconds);
      break;
    case WaitOn::Frame:
      co_await engine::nextFrame();
      break;
    case WaitOn::EndOfFrame:
      co_await engine::frameEnd();
      break;
    case WaitOn::Child:
      co_await halves(seconds);
      break;
  }
  *doneFrame = World::current().frameCount();
}

class CoreSequence : public ::testing::Test {
 protected:
  CoreSequenceHost* makeHost(const std::string& name, engine::Transform* parent = nullptr) {
    return world.createObject(name, parent)->addComponent<CoreSequenceHost>();
  }
  World world;
};

// ---------------------------------------------------------------- wait kinds and time scale

struct WaitCase {
  const char* name;
  WaitOn kind;
  // Used by the timed kinds only; Frame and EndOfFrame ignore it and their cases pass 0.
  double seconds;
  float timeScale;
  std::uint64_t doneFrame;  // at 1/60 s steps; 0: still waiting after 300 frames
};

class CoreSequenceWait : public CoreSequence, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(CoreSequenceWait, RunsAtOnceThenEndsInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  world.setTimeScale(c.timeScale);
  bool ran = false;
  std::uint64_t done = 0;
  makeHost("Host")->startSequence(waitOnce(c.kind, c.seconds, &ran, &done));
  EXPECT_TRUE(ran) << "the sequence runs up to its first wait at once";
  EXPECT_EQ(done, 0u);
  // Stops as soon as the sequence reports a frame. The paused case never does, runs out at 300
  // frames and matches its expected 0.
  for (int i = 0; i < 300 && !done; ++i) world.step();
  EXPECT_EQ(done, c.doneFrame);
}

// A frame is 1/60 s, so 0.5 s takes 30 frames. At half speed a frame brings 1/120 s of game time
// and the wait takes 60, at double speed 15. Real waits stay at 30 whatever the scale, even when
// paused.
INSTANTIATE_TEST_SUITE_P(Core, CoreSequenceWait,
                         ::testing::Values(WaitCase{"Game", WaitOn::Game, 0.5, 1, 30},
                                           WaitCase{"GameHalfSpeed", WaitOn::Game, 0.5, 0.5f, 60},
                                           WaitCase{"GameDoubleSpeed", WaitOn::Game, 0.5, 2, 15},
                                           WaitCase{"GamePaused", WaitOn::Game, 0.5, 0, 0},
                                           WaitCase{"GameZero", WaitOn::Game, 0, 1, 1},
                                           WaitCase{"Real", WaitOn::Real, 0.5, 1, 30},
                                           WaitCase{"RealPaused", WaitOn::Real, 0.5, 0, 30},
                                           WaitCase{"RealDoubleSpeed", WaitOn::Real, 0.5, 2, 30},
                                           WaitCase{"FramePaused", WaitOn::Frame, 0, 0, 1},
                                           WaitCase{"EndOfFrame", WaitOn::EndOfFrame, 0, 1, 1},
                                           WaitCase{"Child", WaitOn::Child, 0.5, 1, 30},
                                           WaitCase{"ChildHalfSpeed", WaitOn::Child, 0.5, 0.5f,
                                                    60}),
                         [](const auto& info) { return std::string(info.param.name); });

// Loops whose every wait takes no time: each must go round once a frame, never spin.
enum class NoTime { Game, Real, Tiny, Negative, NotANumber, QuickChild, EmptyChild };

Sequence quickChild() {
  // The co_return is what makes this a coroutine; it ends without having waited.
  co_return;
}

Sequence loopWithoutTime(NoTime kind, int* rounds) {
  // The limit is a backstop: if a wait resumed at once, the loop would end with a wrong count
  // instead of hanging the test.
  while (*rounds < 100000) {
    switch (kind) {
      case NoTime::Game:
        co_await engine::seconds(0);
        break;
      case NoTime::Real:
        co_await engine::realSeconds(0);
        break;
      case NoTime::Tiny:
        // Other waits may resume several times in one frame to keep exact time, but at this length
        // that would mean millions of rounds, so it has to count as no time at all.
        co_await engine::seconds(1e-9);
        break;
      case NoTime::Negative:
        co_await engine::seconds(-1);
        break;
      case NoTime::NotANumber:
        // A NaN is neither less than, equal to nor greater than any time, so a plain comparison
        // with the clock could leave such a wait hanging for good.
        co_await engine::seconds(std::nan(""));
        break;
      case NoTime::QuickChild:
        co_await quickChild();
        break;
      case NoTime::EmptyChild:
        // A default-made Sequence has no coroutine behind it, so nothing would ever report that
        // the child has finished.
        co_await Sequence{};
        break;
    }
    ++*rounds;
  }
}

TEST_F(CoreSequence, AWaitThatTakesNoTimeResumesInTheNextFrameSoALoopOfThemCannotSpin) {
  for (NoTime kind : {NoTime::Game, NoTime::Real, NoTime::Tiny, NoTime::Negative,
                      NoTime::NotANumber, NoTime::QuickChild, NoTime::EmptyChild}) {
    SCOPED_TRACE(static_cast<int>(kind));
    int rounds = 0;
    auto* host = makeHost("Looper");
    host->startSequence(loopWithoutTime(kind, &rounds));
    EXPECT_EQ(rounds, 0) << "resumed in the frame it waited in";
    world.runFrames(3);
    EXPECT_EQ(rounds, 3);
    // The loop would go on using rounds, which ends with this iteration, so the host has to go now
    // and not at the end of a later frame.
    world.destroyImmediate(host->sceneObject());
  }
}

Sequence waitForFlag(const bool* flag, std::uint64_t* doneFrame) {
  // The lambda holds the pointer, not the value, so each check reads the flag as the test has set
  // it by then.
  co_await engine::until([flag] { return *flag; });
  *doneFrame = World::current().frameCount();
}

TEST_F(CoreSequence, UntilWaitResumesInTheFirstFrameThatFindsTheConditionTrue) {
  bool flag = false;
  std::uint64_t done = 0;
  makeHost("Host")->startSequence(waitForFlag(&flag, &done));
  world.runFrames(5);
  EXPECT_EQ(done, 0u);
  flag = true;
  world.step();
  // Five frames found the flag false. It is set between frames, so the sixth is the first to see
  // it.
  EXPECT_EQ(done, 6u);
}

Sequence waitForFailingCondition(bool* resumed) {
  // The return type must be written out: a body that only throws would otherwise be deduced as
  // void and could not serve as a condition.
  co_await engine::until([]() -> bool { throw std::runtime_error("no condition"); });
  *resumed = true;
}

TEST_F(CoreSequence, AFailingConditionEndsItsSequenceWithOneLogLine) {
  coretest::LogCapture log;
  bool resumed = false;
  auto* host = makeHost("Host");
  host->startSequence(waitForFailingCondition(&resumed));
  world.runFrames(5);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(host->runningSequences(), 0u);
  // One line after five frames also shows that the failed condition is not tried again.
  EXPECT_TRUE(log.oneErrorWith({"wait condition", "no condition"}));
}

Sequence frameOrder(coretest::Journal* j) {
  j->add("run");
  co_await engine::nextFrame();
  j->add("nextFrame");
  co_await engine::frameEnd();
  j->add("endOfFrame");
  co_await engine::seconds(0.001);
  j->add("seconds");
}

TEST_F(CoreSequence, ResumesAfterUpdateAndEndOfFrameAfterAfterUpdate) {
  coretest::Journal j;
  CoreSequenceHost* host = makeHost("Host");
  host->journal = &j;
  // Started from inside update, so "run" falls between "update" and "afterUpdate" of the first
  // frame. The second frame resumes twice, once after update and once after afterUpdate, and the
  // short wait begun at its end is over in the third.
  host->onFirstUpdate = [&j, host] { host->startSequence(frameOrder(&j)); };
  for (int i = 0; i < 3; ++i) {
    world.step();
    j.add("|");
  }
  EXPECT_EQ(j.str(),
            "update run afterUpdate | update nextFrame afterUpdate endOfFrame | update seconds "
            "afterUpdate |");
}

TEST_F(CoreSequence, GameClockIsScaledAndRealClockIsNot) {
  struct Case {
    float scale;
    double delta;
  };
  double gameTime = 0;
  for (Case c : {Case{1, 1.0 / 60}, Case{0.5f, 1.0 / 120}, Case{2, 1.0 / 30}, Case{0, 0}}) {
    // The scale is set through the static Time functions and read back through the world, so the
    // test also shows that both use the same clock.
    engine::Time::setTimeScale(c.scale);
    world.step();
    gameTime += c.delta;
    EXPECT_EQ(engine::Time::timeScale(), c.scale);
    EXPECT_NEAR(world.deltaTime(), c.delta, 1e-12);
    EXPECT_NEAR(world.unscaledDeltaTime(), 1.0 / 60, 1e-12);
    EXPECT_NEAR(world.time(), gameTime, 1e-9);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), static_cast<float>(c.delta));
  }
  // Four frames at full length although the scaled clock has only moved by 7/120 s: 1/60, 1/120,
  // 1/30 and 0.
  EXPECT_NEAR(world.unscaledTime(), 4.0 / 60, 1e-9);
  EXPECT_EQ(engine::Time::frameCount(), 4);
  engine::Time::setTimeScale(-1);
  EXPECT_EQ(world.timeScale(), 0) << "no negative time";
}

// ---------------------------------------------------------------- exact time

class CoreSequenceExactTime : public CoreSequence, public ::testing::WithParamInterface<double> {};

// A new wait has to count from the deadline of the previous one and not from the end of the frame.
// With a step of 0.1 s, five waits of 0.02 s end in each frame and give 50 ticks in a second;
// counting from the frame would give about 10.
TEST_P(CoreSequenceExactTime, WaitLoopsKeepTimeAtAnyFrameStep) {
  const double step = GetParam();
  world.setFrameStep(step);
  CoreSequenceHost* host = makeHost("Host");
  int direct = 0, throughChild = 0;
  std::uint64_t typed = 0;
  host->startSequence(tickEvery(0.02, &direct));
  host->startSequence(tickEveryThroughChild(0.02, &throughChild));
  // The last of the twelve deadlines falls between frames: 0.96 / 0.1 is 9.6, so frame 10, and at
  // 1/60 s it is 57.6, so frame 58. The small amount subtracted in the check keeps rounding from
  // pushing an exact quotient up by one.
  host->startSequence(typeText(12, 0.08, &typed));
  host->invoke("Tick", 0.02, 0.02);
  world.runFor(1.0);
  EXPECT_EQ(direct, 50);
  EXPECT_EQ(throughChild, 50);
  EXPECT_EQ(host->ticks, 50);
  // Twelve characters at 0.08 s end at 0.96 s: in the first frame that reaches it.
  EXPECT_EQ(typed, static_cast<std::uint64_t>(std::ceil(0.96 / step - 1e-9)));
}

INSTANTIATE_TEST_SUITE_P(Core, CoreSequenceExactTime,
                         ::testing::Values(1.0 / 30, 1.0 / 60, 1.0 / 240, 0.05, 0.1));

enum class Deadline { Sequence, TenWaits, Child, Invoke, DelayedDestroy };

struct DeadlineCase {
  const char* name;
  Deadline kind;
  double step;
  std::uint64_t frame;
};

class CoreSequenceDeadline : public CoreSequence,
                             public ::testing::WithParamInterface<DeadlineCase> {};

Sequence tenWaits(std::uint64_t* doneFrame) {
  // Adding 0.1 ten times in floating point does not give exactly 1, and the frame times carry
  // rounding of their own; the last wait must still end in the frame that stands for one second.
  for (int i = 0; i < 10; ++i) co_await engine::seconds(0.1);
  *doneFrame = World::current().frameCount();
}

Sequence childThenMark(std::uint64_t* doneFrame) {
  co_await halves(1.0);
  *doneFrame = World::current().frameCount();
}

TEST_P(CoreSequenceDeadline, OneSecondIsReachedInItsOwnFrameNotTheNext) {
  const DeadlineCase& c = GetParam();
  world.setFrameStep(c.step);
  CoreSequenceHost* host = makeHost("Host");
  // Created for each kind but destroyed by DelayedDestroy alone. The Ref turns false when the
  // object goes, so it can be tested after that.
  Ref<SceneObject> victim = world.createObject("Victim");
  std::uint64_t done = 0;
  bool ran = false;
  switch (c.kind) {
    case Deadline::Sequence:
      host->startSequence(waitOnce(WaitOn::Game, 1.0, &ran, &done));
      break;
    case Deadline::TenWaits:
      host->startSequence(tenWaits(&done));
      break;
    case Deadline::Child:
      host->startSequence(childThenMark(&done));
      break;
    case Deadline::Invoke:
      host->invoke([&] { done = world.frameCount(); }, 1.0);
      break;
    case Deadline::DelayedDestroy:
      world.destroy(victim.get(), 1.0);
      break;
  }
  // Runs one frame past the expected one, so a late finish shows as a frame number that is too
  // high instead of as 0.
  for (std::uint64_t f = 1; f <= c.frame + 1; ++f) {
    world.step();
    // A delayed destroy has no code of the test to run, so the reference is checked after each
    // step; !done keeps the first frame that finds it empty.
    if (c.kind == Deadline::DelayedDestroy && !victim && !done) done = f;
  }
  EXPECT_EQ(done, c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Core, CoreSequenceDeadline,
    ::testing::Values(DeadlineCase{"Sequence60", Deadline::Sequence, 1.0 / 60, 60},
                      DeadlineCase{"Sequence240", Deadline::Sequence, 1.0 / 240, 240},
                      DeadlineCase{"TenWaits60", Deadline::TenWaits, 1.0 / 60, 60},
                      DeadlineCase{"TenWaits30", Deadline::TenWaits, 1.0 / 30, 30},
                      DeadlineCase{"Child60", Deadline::Child, 1.0 / 60, 60},
                      DeadlineCase{"Invoke60", Deadline::Invoke, 1.0 / 60, 60},
                      DeadlineCase{"DelayedDestroy60", Deadline::DelayedDestroy, 1.0 / 60, 60}),
    [](const auto& info) { return std::string(info.param.name); });

Sequence tagEvery(double seconds, char tag, std::string* out) {
  while (true) {
    co_await engine::seconds(seconds);
    *out += tag;
  }
}

// With a step of 0.1 s both sequences fall due several times inside one frame. Running A to the
// end of the frame before B would give "AAAAABB"; the deadlines have to be merged.
TEST_F(CoreSequence, SequencesDueInOneFrameResumeInDeadlineOrder) {
  world.setFrameStep(0.1);
  std::string order;
  CoreSequenceHost* host = makeHost("Host");
  host->startSequence(tagEvery(0.02, 'A', &order));
  host->startSequence(tagEvery(0.035, 'B', &order));
  world.step();
  // A at .02 .04 .06 .08 .10, B at .035 .07.
  EXPECT_EQ(order, "ABAABAA");
}

class CoreSequenceMixedOrder : public CoreSequence, public ::testing::WithParamInterface<double> {};

// The delayed call first fires at 0.02 s and then every 0.04 s. It shares one order with the
// sequence, whether the five deadlines fall into a single frame or are spread over 24.
TEST_P(CoreSequenceMixedOrder, SequencesAndDelayedCallsRunInDeadlineOrderAtAnyStep) {
  world.setFrameStep(GetParam());
  std::string order;
  CoreSequenceHost* host = makeHost("Host");
  host->startSequence(tagEvery(0.035, 'S', &order));
  host->invoke([&order] { order += 'I'; }, 0.02, 0.04);
  world.runFor(0.1);
  // I at .02 .06 .10, S at .035 .07.
  EXPECT_EQ(order, "ISISI");
}

INSTANTIATE_TEST_SUITE_P(Core, CoreSequenceMixedOrder, ::testing::Values(0.1, 1.0 / 60, 1.0 / 240));

// ---------------------------------------------------------------- stop rules

enum class Action {
  DisableComponent,
  HideObject,
  HideParent,
  DestroyObject,
  DestroyComponent,
  StopAll,
  StopHandle
};

struct StopCase {
  const char* name;
  Action action;
  bool keepsRunning;
};

class CoreSequenceStop : public CoreSequence, public ::testing::WithParamInterface<StopCase> {};

TEST_P(CoreSequenceStop, StopsWithItsObjectButNotWithItsComponent) {
  const StopCase& c = GetParam();
  SceneObject* parent = world.createObject("Parent");
  CoreSequenceHost* host = makeHost("Host", &parent->transform());
  // Two of the actions destroy the host, so after the next step it may be reached only through
  // this reference.
  Ref<CoreSequenceHost> ref(host);
  SceneObject* obj = host->sceneObject();
  int count = 0;
  engine::SequenceHandle handle = host->startSequence(tickEvery(0.1, &count));
  ASSERT_TRUE(handle);
  world.runFor(0.5);
  ASSERT_EQ(count, 5);
  switch (c.action) {
    case Action::DisableComponent:
      host->setEnabled(false);
      break;
    case Action::HideObject:
      obj->setActive(false);
      break;
    case Action::HideParent:
      parent->setActive(false);
      break;
    case Action::DestroyObject:
      world.destroy(obj);
      break;
    case Action::DestroyComponent:
      world.destroy(host);
      break;
    case Action::StopAll:
      host->stopAllSequences();
      break;
    case Action::StopHandle:
      host->stopSequence(handle);
      break;
  }
  // Gives the deferred destroy calls the end of a frame to take effect, so that ref below tells
  // whether the component is still there.
  world.step();
  // Showing again does not bring a stopped sequence back.
  if (ref) {
    obj->setActive(true);
    parent->setActive(true);
  }
  world.runFor(1.0);
  if (c.keepsRunning) {
    // The time run is 0.5 s, one frame and 1 s, about 1.517 s in all, which holds 15 ticks of 0.1
    // s.
    EXPECT_EQ(count, 15);
  } else {
    EXPECT_EQ(count, 5);
    if (ref) {
      EXPECT_EQ(ref->runningSequences(), 0u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Core, CoreSequenceStop,
    ::testing::Values(StopCase{"DisableComponent", Action::DisableComponent, true},
                      StopCase{"HideObject", Action::HideObject, false},
                      StopCase{"HideParent", Action::HideParent, false},
                      StopCase{"DestroyObject", Action::DestroyObject, false},
                      StopCase{"DestroyComponent", Action::DestroyComponent, false},
                      StopCase{"StopAll", Action::StopAll, false},
                      StopCase{"StopHandle", Action::StopHandle, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreSequence, StartingOnAHiddenObjectDoesNothing) {
  SceneObject* parent = world.createObject("Parent");
  CoreSequenceHost* own = makeHost("Own");
  CoreSequenceHost* viaParent = makeHost("Child", &parent->transform());
  own->sceneObject()->setActive(false);
  parent->setActive(false);
  for (CoreSequenceHost* host : {own, viaParent}) {
    bool ran = false;
    std::uint64_t done = 0;
    // Nothing of the body runs, not even the part before the first wait that a start otherwise
    // runs at once, and the handle converts to false.
    EXPECT_FALSE(host->startSequence(waitOnce(WaitOn::Frame, 0, &ran, &done)));
    EXPECT_FALSE(ran);
    EXPECT_EQ(host->runningSequences(), 0u);
  }
  // A disabled component on a shown object runs its sequences.
  CoreSequenceHost* disabled = makeHost("Disabled");
  // Being disabled is not the same as being hidden: only the state of the object decides whether a
  // sequence may start.
  disabled->setEnabled(false);
  int count = 0;
  EXPECT_TRUE(disabled->startSequence(tickEvery(0.1, &count)));
  world.runFor(0.5);
  EXPECT_EQ(count, 5);
}

TEST_F(CoreSequence, EachStartIsIndependentAndBelongsToTheBehaviourItRunsOn) {
  CoreSequenceHost* a = makeHost("A");
  CoreSequenceHost* b = makeHost("B");
  int first = 0, second = 0;
  engine::SequenceHandle h1 = b->startSequence(tickEvery(0.1, &first));
  b->startSequence(tickEvery(0.1, &second));
  world.runFor(0.2);
  // Both sequences run the same function on the same host; the handle picks out the first, which
  // stays at 2, while the second goes on to 5.
  b->stopSequence(h1);
  // Starting through b made b the owner, so hiding a changes nothing.
  a->sceneObject()->setActive(false);  // not the owner
  world.runFor(0.3);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 5);
  b->sceneObject()->setActive(false);
  world.runFor(0.3);
  EXPECT_EQ(second, 5);
}

Sequence awaitTicker(int* count) {
  co_await tickEvery(0.1, count);
}

TEST_F(CoreSequence, StoppingASequenceStopsTheChildItWaitsFor) {
  CoreSequenceHost* host = makeHost("Host");
  int count = 0;
  // The handle stands for the outer sequence only. The ticking is done by the child it waits for,
  // which has to stop along with it.
  engine::SequenceHandle h = host->startSequence(awaitTicker(&count));
  world.runFor(0.3);
  ASSERT_EQ(count, 3);
  host->stopSequence(h);
  world.runFor(0.3);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(host->runningSequences(), 0u);
}

// ---------------------------------------------------------------- hazards inside a step

Sequence destroySelf(SceneObject* self, coretest::Journal* j) {
  j->add("before");
  // Only marks the object for the end of the frame, so the rest of this step runs with the object
  // still there.
  World::current().destroy(self);
  j->add("after");
  co_await engine::nextFrame();
  j->add("never");
}

Sequence hideSelf(SceneObject* self, coretest::Journal* j, bool thenAwaitChild) {
  j->add("before");
  // Hiding acts at once and ends the sequences of the object, this running one included, but the
  // code goes on to its next wait.
  self->setActive(false);
  j->add("after");
  if (thenAwaitChild) {
    // frameOrder writes "run" before its first wait, so the journal would show it if a stopped
    // sequence could still begin a child.
    co_await frameOrder(j);
  } else {
    co_await engine::nextFrame();
  }
  j->add("never");
}

Sequence hideInCondition(SceneObject* self, coretest::Journal* j) {
  // The object is hidden while its own condition is being evaluated. Although the condition
  // returns true, the sequence has been stopped by then and must not go on.
  co_await engine::until([self] {
    self->setActive(false);
    return true;
  });
  j->add("never");
}

TEST_F(CoreSequence, SequenceThatDestroysItsObjectFinishesItsStepAndEnds) {
  coretest::Journal j;
  CoreSequenceHost* host = makeHost("Host");
  Ref<SceneObject> obj(host->sceneObject());
  host->onFirstUpdate = [&] {
    host->startSequence(destroySelf(obj.get(), &j));
    // Runs inside the update, after the sequence has asked for the destruction and while the
    // object still exists.
    EXPECT_TRUE(obj) << "destroy waits for the end of the frame";
  };
  world.runFrames(3);
  EXPECT_FALSE(obj);
  EXPECT_EQ(j.str(), "before after");
}

TEST_F(CoreSequence, SequenceThatHidesItsObjectFinishesItsStepAndEnds) {
  for (bool child : {false, true}) {
    coretest::Journal j;
    CoreSequenceHost* host = makeHost("Host");
    host->startSequence(hideSelf(host->sceneObject(), &j, child));
    // By now the sequence has already hidden the object, since startSequence runs it up to its
    // first wait. Showing the object again must not revive it.
    host->sceneObject()->setActive(true);
    world.runFrames(3);
    EXPECT_EQ(j.str(), "before after") << (child ? "then awaiting a child" : "");
    EXPECT_EQ(host->runningSequences(), 0u);
  }
}

TEST_F(CoreSequence, ConditionThatHidesItsObjectEndsTheSequenceSafely) {
  coretest::Journal j;
  CoreSequenceHost* host = makeHost("Host");
  host->startSequence(hideInCondition(host->sceneObject(), &j));
  world.runFrames(2);
  host->sceneObject()->setActive(true);
  world.runFrames(2);
  EXPECT_EQ(j.str(), "");
  EXPECT_EQ(host->runningSequences(), 0u);
}

Sequence hideOtherWhenDue(double seconds, SceneObject* other) {
  co_await engine::seconds(seconds);
  other->setActive(false);
}

TEST_F(CoreSequence, SequenceHiddenByAnotherInTheSameFrameDoesNotResume) {
  // The long step makes both sequences fall due in the same frame, A at 0.2 s and B at 0.3 s. B is
  // hidden before its turn, so being due at the start of the frame is not enough to be resumed.
  world.setFrameStep(0.5);
  CoreSequenceHost* a = makeHost("A");
  CoreSequenceHost* b = makeHost("B");
  int count = 0;
  a->startSequence(hideOtherWhenDue(0.2, b->sceneObject()));
  b->startSequence(tickEvery(0.3, &count));
  world.step();
  EXPECT_EQ(count, 0);
}

// ---------------------------------------------------------------- failures

Sequence failAfter(double seconds) {
  co_await engine::seconds(seconds);
  throw std::runtime_error("boom");
}

Sequence awaitFailingChild(bool* resumed) {
  co_await failAfter(0.1);
  *resumed = true;
}

TEST_F(CoreSequence, FailingSequenceIsLoggedAndEndsAlone) {
  coretest::LogCapture log;
  coretest::Journal j;
  CoreSequenceHost* host = makeHost("Host");
  host->journal = &j;
  int count = 0;
  host->startSequence(failAfter(0.1));
  host->startSequence(tickEvery(0.1, &count));
  world.runFor(0.5);
  EXPECT_TRUE(log.oneErrorWith({"sequence", "/Host:CoreSequenceHost", "boom"}));
  EXPECT_EQ(count, 5);
  // The one left is the ticking sequence; the failure took down neither its neighbour nor the
  // host's per-frame calls.
  EXPECT_EQ(host->runningSequences(), 1u);
  EXPECT_EQ(j.entries.size(), 60u);  // 30 frames of update and afterUpdate
}

TEST_F(CoreSequence, FailingChildEndsTheSequenceWaitingForIt) {
  coretest::LogCapture log;
  CoreSequenceHost* host = makeHost("Host");
  bool resumed = false;
  host->startSequence(awaitFailingChild(&resumed));
  world.runFor(0.5);
  // The child's failure ends both sequences but is logged once, under the host they run on.
  EXPECT_TRUE(log.oneErrorWith({"sequence", "/Host:CoreSequenceHost", "boom"}));
  EXPECT_FALSE(resumed);
  EXPECT_EQ(host->runningSequences(), 0u);
}

Sequence awaitEmpty(bool* resumed) {
  co_await Sequence();
  *resumed = true;
}

TEST_F(CoreSequence, AwaitingAnEmptySequenceGoesOnInTheNextFrame) {
  bool resumed = false;
  makeHost("Host")->startSequence(awaitEmpty(&resumed));
  EXPECT_FALSE(resumed);
  world.step();
  EXPECT_TRUE(resumed);
}

// ---------------------------------------------------------------- delayed calls

struct InvokeCase {
  const char* name;
  // A repeat of 0 means a single call.
  double delay, repeat;
  float timeScale;
  // Unscaled time, as runFor counts it: at half speed 1.0 s here brings only 0.5 s of game time.
  double runSeconds;
  int calls;
};

class CoreInvoke : public CoreSequence, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(CoreInvoke, FiresAfterItsDelayAndRepeatsInGameTime) {
  const InvokeCase& c = GetParam();
  world.setTimeScale(c.timeScale);
  CoreSequenceHost* host = makeHost("Host");
  host->invoke("Tick", c.delay, c.repeat);
  world.runFor(c.runSeconds);
  EXPECT_EQ(host->ticks, c.calls);
}

// A call due exactly at the end of the run still counts: "Repeat" fires at 0.5, 0.75 and 1.0.
// "RepeatFromNow" has one call at 0 and ten more up to 1.0. "HalfSpeedEarly" reaches 0.475 s of
// game time and stays just short of its delay.
INSTANTIATE_TEST_SUITE_P(Core, CoreInvoke,
                         ::testing::Values(InvokeCase{"Before", 0.5, 0, 1, 0.45, 0},
                                           InvokeCase{"Once", 0.5, 0, 1, 2.0, 1},
                                           InvokeCase{"Repeat", 0.5, 0.25, 1, 1.0, 3},
                                           InvokeCase{"RepeatFromNow", 0, 0.1, 1, 1.0, 11},
                                           InvokeCase{"HalfSpeedEarly", 0.5, 0, 0.5f, 0.95, 0},
                                           InvokeCase{"HalfSpeed", 0.5, 0, 0.5f, 1.0, 1},
                                           InvokeCase{"Paused", 0.5, 0.25, 0, 2.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreSequence, InvokeOfAMissingOperationIsLogged) {
  coretest::LogCapture log;
  makeHost("Host")->invoke("NoSuchOperation", 0.1);
  world.runFor(0.2);
  // The quotation marks are part of what is looked for, so the message has to show the name in
  // quotes.
  EXPECT_TRUE(log.oneErrorWith({"invoke", "/Host:CoreSequenceHost", "\"NoSuchOperation\""}));
}

TEST_F(CoreSequence, InvokeIsCancelledByCancelAndByDestroyButNotByDisabling) {
  CoreSequenceHost* cancelled = makeHost("Cancelled");
  CoreSequenceHost* disabled = makeHost("Disabled");
  CoreSequenceHost* destroyed = makeHost("Destroyed");
  for (CoreSequenceHost* h : {cancelled, disabled, destroyed}) h->invoke("Tick", 0.1, 0.1);
  EXPECT_TRUE(cancelled->isInvoking());
  world.runFor(0.2);
  cancelled->cancelInvoke();
  EXPECT_FALSE(cancelled->isInvoking());
  disabled->setEnabled(false);
  bool fired = false;
  // Would fall due at 0.45 s, well within the 0.5 s the test runs, so only the destruction of its
  // host can keep it from firing.
  destroyed->invoke([&] { fired = true; }, 0.25);
  world.destroy(destroyed->sceneObject());
  world.runFor(0.3);
  // Two ticks came before the cancel at 0.2 s; the disabled host goes on to five at 0.5 s. The
  // destroyed host is not read, because its pointer no longer leads to an object.
  EXPECT_EQ(cancelled->ticks, 2);
  EXPECT_EQ(disabled->ticks, 5);
  EXPECT_FALSE(fired);
}

}  // namespace
