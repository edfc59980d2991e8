// Lifecycle calls: order, once-only creation and start, showing and hiding, enabling and
// disabling, objects created hidden, creation during a frame, failing calls.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "tests/engine/core_test_support.h"

namespace {

// Writes every lifecycle call to the journal the test installs.
class CoreLifecycleProbe : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreLifecycleProbe>&) {}
  // Static, because awake can run inside addComponent, before a test holds a pointer through which
  // it could hand over a journal.
  static inline coretest::Journal* journal = nullptr;
  static inline bool named = false;  // prefix entries with the object's name

 protected:
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 private:
  void note(const char* call) {
    // Without a journal the call is dropped, so probes that outlive the test body do no harm.
    if (journal) journal->add(named ? gameObject()->name + ":" + call : std::string(call));
  }
};

// Creates an object with a probe in its first update.
class CoreSpawner : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreSpawner>&) {}

 protected:
  void update() override {
    // Without this guard each frame would add another probe, and the second frame's journal would
    // hold more than the first probe's calls.
    if (spawned_) return;
    spawned_ = true;
    world().createObject("Spawned")->addComponent<CoreLifecycleProbe>();
  }

 private:
  bool spawned_ = false;
};

// Fails in the calls the test picks; counts the calls that were made.
class CoreThrower : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreThrower>&) {}
  // Has to be set before addComponent, since awake runs within it on an active object. It is
  // shared by all instances, so a test puts it back to false afterwards.
  static inline bool failAwake = false;
  int enables = 0, updates = 0, lateUpdates = 0;

 protected:
  void awake() override {
    if (failAwake) throw std::runtime_error("awake broke");
  }
  void onEnable() override { ++enables; }
  void update() override {
    ++updates;
    // Thrown after counting, so updates tells how often the call was made, not how often it
    // succeeded.
    throw std::runtime_error("boom");
  }
  void lateUpdate() override { ++lateUpdates; }
};

}  // namespace

KORVANE_REGISTER(CoreLifecycleProbe)
KORVANE_REGISTER(CoreSpawner)
KORVANE_REGISTER(CoreThrower)

namespace {

using engine::GameObject;
using engine::Ref;

class CoreLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreLifecycleProbe::journal = &journal;
    CoreLifecycleProbe::named = false;
  }
  // Members are destroyed in reverse order, the journal before the world. Clearing the pointer
  // here keeps calls made while the world goes away from writing to a journal that no longer
  // exists.
  void TearDown() override { CoreLifecycleProbe::journal = nullptr; }

  engine::World world;
  coretest::Journal journal;
};

struct ScriptCase {
  const char* script;    // operations on one object under a root, separated by spaces
  const char* expected;  // journal, "|" marks each frame
};

class CoreLifecycleScript : public CoreLifecycle, public ::testing::WithParamInterface<ScriptCase> {
 protected:
  // Carries out the script word by word on one object and its probe. A script has to create the
  // object before other operations use it, and needs a probe before enable, disable or
  // destroyComponent.
  void run(const std::string& script) {
    GameObject* root = world.createObject("Root");
    Ref<GameObject> obj;
    Ref<CoreLifecycleProbe> probe;
    // Hides the object while it is still being set up, so the later activateNew finds it switched
    // off and the probe gets no awake until it is shown.
    auto hiddenShell = [&] {
      obj = world.createObjectInactive("Obj", &root->transform());
      obj->setActive(false);
    };
    std::istringstream ops(script);
    std::string op;
    while (ops >> op) {
      if (op == "new" || op == "bare") {
        obj = world.createObject("Obj", &root->transform());
        if (op == "new") probe = obj->addComponent<CoreLifecycleProbe>();
      } else if (op == "newHidden") {
        hiddenShell();
        probe = obj->addComponent<CoreLifecycleProbe>();
        world.activateNew(*obj);
      } else if (op == "newDisabled") {
        // Here the object itself is active and just the probe is off, so activateNew brings awake
        // without onEnable.
        obj = world.createObjectInactive("Obj", &root->transform());
        probe = obj->addComponent<CoreLifecycleProbe>();
        probe->setEnabled(false);
        world.activateNew(*obj);
      } else if (op == "add") {
        probe = obj->addComponent<CoreLifecycleProbe>();
      } else if (op == "hide" || op == "show") {
        obj->setActive(op == "show");
      } else if (op == "hideRoot" || op == "showRoot") {
        root->setActive(op == "showRoot");
      } else if (op == "disable" || op == "enable") {
        probe->setEnabled(op == "enable");
      } else if (op == "destroy") {
        // Destruction is a request carried out in the next step, after that frame's updates: a
        // visible probe still gets update and lateUpdate before onDisable and onDestroy.
        world.destroy(obj.get());
      } else if (op == "destroyComponent") {
        world.destroy(probe.get());
      } else if (op == "step") {
        // The mark goes in before the step, so calls made directly by an operation stand to its
        // left and calls made by the frame to its right.
        journal.add("|");
        world.step();
      } else {
        // FAIL returns from the function it is in, which is why run returns void; a mistyped word
        // ends the script there.
        FAIL() << "unknown operation " << op;
      }
    }
  }
};

TEST_P(CoreLifecycleScript, CallsInOrder) {
  run(GetParam().script);
  EXPECT_EQ(journal.str(), GetParam().expected) << GetParam().script;
}

// For example, "new hide step show step" wakes and enables at once, hides, and passes a frame with
// no calls; showing enables again, and start waits for the second frame. A probe that never woke
// gets no onDestroy, one already disabled gets no second onDisable, and repeating enable or
// disable adds nothing. With either the object or its root hidden, or the probe disabled, onEnable
// waits until all of them allow it.
INSTANTIATE_TEST_SUITE_P(
    Core, CoreLifecycleScript,
    ::testing::Values(
        ScriptCase{"new step step destroy step",
                   "awake onEnable | start update lateUpdate | update lateUpdate | update "
                   "lateUpdate onDisable onDestroy"},
        ScriptCase{"newHidden step show step", "| awake onEnable | start update lateUpdate"},
        ScriptCase{"new hide step show step",
                   "awake onEnable onDisable | onEnable | start update lateUpdate"},
        ScriptCase{"new step hide show step",
                   "awake onEnable | start update lateUpdate onDisable onEnable | update "
                   "lateUpdate"},
        ScriptCase{"new disable step enable step",
                   "awake onEnable onDisable | onEnable | start update lateUpdate"},
        ScriptCase{"newDisabled step enable step", "awake | onEnable | start update lateUpdate"},
        ScriptCase{"new hide disable show step enable", "awake onEnable onDisable | onEnable"},
        ScriptCase{"new disable disable enable enable", "awake onEnable onDisable onEnable"},
        ScriptCase{"newHidden destroy step", "|"},
        ScriptCase{"new hide destroy step", "awake onEnable onDisable | onDestroy"},
        ScriptCase{"new disable destroy step", "awake onEnable onDisable | onDestroy"},
        ScriptCase{"new step destroyComponent step step",
                   "awake onEnable | start update lateUpdate | update lateUpdate onDisable "
                   "onDestroy |"},
        ScriptCase{"new hideRoot step showRoot step",
                   "awake onEnable onDisable | onEnable | start update lateUpdate"},
        ScriptCase{"newHidden hideRoot show showRoot step",
                   "awake onEnable | start update lateUpdate"},
        ScriptCase{"bare hide add step show step", "| awake onEnable | start update lateUpdate"}));

TEST_F(CoreLifecycle, HierarchyGetsCallsParentFirstAndHidesWithItsParent) {
  CoreLifecycleProbe::named = true;
  GameObject* parent = world.createObjectInactive("P");
  GameObject* child = world.createObjectInactive("C", &parent->transform());
  parent->addComponent<CoreLifecycleProbe>();
  child->addComponent<CoreLifecycleProbe>();
  // Activating the parent takes the child with it. The parent gets both awake and onEnable before
  // the child gets its first call.
  world.activateNew(*parent);
  EXPECT_EQ(journal.str(), "P:awake P:onEnable C:awake C:onEnable");

  journal.clear();
  world.step();
  // Each phase passes over all objects before the next begins, so both probes have started before
  // either one updates.
  EXPECT_EQ(journal.str(), "P:start C:start P:update C:update P:lateUpdate C:lateUpdate");

  journal.clear();
  parent->setActive(false);
  EXPECT_EQ(journal.str(), "P:onDisable C:onDisable");
  // Hiding the parent leaves the child's own flag alone; the child is hidden through the hierarchy
  // and comes back when the parent does.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(CoreLifecycle, ChildCreatedUnderHiddenParentAwakesWhenParentIsShown) {
  CoreLifecycleProbe::named = true;
  GameObject* parent = world.createObject("P");
  parent->setActive(false);
  world.createObject("C", &parent->transform())->addComponent<CoreLifecycleProbe>();
  // A whole frame passes to show that a hidden parent holds back awake itself, not just start and
  // update.
  world.step();
  EXPECT_EQ(journal.str(), "");
  parent->setActive(true);
  EXPECT_EQ(journal.str(), "C:awake C:onEnable");
}

TEST_F(CoreLifecycle, ObjectCreatedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
  world.createObject("Spawner")->addComponent<CoreSpawner>();
  world.step();
  // The new probe wakes and is enabled inside the spawner's update, but the running frame gives it
  // no start, update or lateUpdate.
  EXPECT_EQ(journal.str(), "awake onEnable");
  journal.clear();
  world.step();
  EXPECT_EQ(journal.str(), "start update lateUpdate");
}

TEST_F(CoreLifecycle, FailingCallIsLoggedWithItsObjectAndStopsOnlyThatCall) {
  coretest::LogCapture log;
  CoreThrower::failAwake = true;
  GameObject* obj = world.createObject("Unit");
  auto* thrower = obj->addComponent<CoreThrower>();
  obj->addComponent<CoreLifecycleProbe>();
  // Put back at once, since the flag is static and would break awake in later tests that use this
  // component.
  CoreThrower::failAwake = false;
  EXPECT_TRUE(log.oneErrorWith({"awake", "/Unit:CoreThrower", "awake broke"}));
  // The failed awake neither keeps its own component from being enabled nor stops the next
  // component on the object from waking.
  EXPECT_EQ(thrower->enables, 1);
  EXPECT_EQ(journal.str(), "awake onEnable");

  log.errors.clear();
  journal.clear();
  world.step();
  EXPECT_TRUE(log.oneErrorWith({"update", "/Unit:CoreThrower", "boom"}));
  // The same component still gets lateUpdate in the frame where its update threw.
  EXPECT_EQ(thrower->lateUpdates, 1);
  EXPECT_EQ(journal.str(), "start update lateUpdate");
  world.step();
  // A second frame calls update again, so one failure does not switch the component off.
  EXPECT_EQ(thrower->updates, 2);
}

}  // namespace
