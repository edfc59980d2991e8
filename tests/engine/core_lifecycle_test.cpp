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
  // Static because a test may have no pointer to the probe, as with the one CoreSpawner creates.
  // While this is null, note() drops the call.
  static inline coretest::Journal* journal = nullptr;
  static inline bool named = false;  // prefix entries with the object's name

 protected:
  void created() override { note("created"); }
  void enabled() override { note("enabled"); }
  void started() override { note("start"); }
  void update() override { note("update"); }
  void afterUpdate() override { note("afterUpdate"); }
  void disabled() override { note("disabled"); }
  void destroyed() override { note("destroyed"); }

 private:
  void note(const char* call) {
    // With named set an entry reads "P:created", otherwise just "created", so a test must choose
    // the form before the first call it wants to compare.
    if (journal) journal->add(named ? sceneObject()->name + ":" + call : std::string(call));
  }
};

// Creates an object with a probe in its first update.
class CoreSpawner : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreSpawner>&) {}

 protected:
  void update() override {
    // Without this guard the second frame of the test would create another object and put a second
    // "created enabled" into the journal.
    if (spawned_) return;
    spawned_ = true;
    // The probe is added in the middle of an update pass: its created and enabled calls are in the
    // journal before step() returns, while its start waits for the next frame.
    world().createObject("Spawned")->addComponent<CoreLifecycleProbe>();
  }

 private:
  bool spawned_ = false;
};

// Fails in the calls the test picks; counts the calls that were made.
class CoreThrower : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreThrower>&) {}
  // Static because created() runs inside addComponent, before the test has a pointer through which
  // it could set a flag on the instance.
  static inline bool failAwake = false;
  int enables = 0, updates = 0, afterUpdates = 0;

 protected:
  void created() override {
    if (failAwake) throw std::runtime_error("created broke");
  }
  void enabled() override { ++enables; }
  void update() override {
    // Counted before the throw, so updates is the number of attempts and shows that a failing
    // update is called again in the next frame.
    ++updates;
    throw std::runtime_error("boom");
  }
  void afterUpdate() override { ++afterUpdates; }
};

}  // namespace

// The macros stand at global scope, between two unnamed namespaces. The types can still be named
// here because members of an unnamed namespace are visible in the rest of the same source file.
KORVANE_REGISTER(CoreLifecycleProbe)
KORVANE_REGISTER(CoreSpawner)
KORVANE_REGISTER(CoreThrower)

namespace {

using engine::Ref;
using engine::SceneObject;

class CoreLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreLifecycleProbe::journal = &journal;
    // The flag is static and the hierarchy tests leave it true, so it has to be reset before each
    // test.
    CoreLifecycleProbe::named = false;
  }
  // The journal member is declared after world and therefore destroyed before it. With the pointer
  // cleared here, a probe called while the world goes down finds null instead of a dead journal.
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
  // Interprets the script from left to right. An object operation needs an earlier "new", "bare"
  // or similar, and a component operation needs a probe, which "bare" does not provide until "add"
  // follows.
  void run(const std::string& script) {
    SceneObject* root = world.createObject("Root");
    Ref<SceneObject> obj;
    Ref<CoreLifecycleProbe> probe;
    auto hiddenShell = [&] {
      obj = world.createObjectInactive("Obj", &root->transform());
      // The explicit setActive(false) is what keeps the object hidden through the later
      // activateNew: "newHidden step" expects no call before or in the first frame, whereas
      // "newDisabled", which leaves this out, gets its "created" at once.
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
        obj = world.createObjectInactive("Obj", &root->transform());
        probe = obj->addComponent<CoreLifecycleProbe>();
        // Disabling before activation is what separates this from "new disable": the probe gets
        // "created" but neither "enabled" nor "disabled".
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
        // Destruction is deferred to the end of the next step, so in "new step step destroy step"
        // the last frame still shows "update afterUpdate" before "disabled destroyed".
        world.destroy(obj.get());
      } else if (op == "destroyComponent") {
        world.destroy(probe.get());
      } else if (op == "step") {
        // The mark goes in before the step, so calls caused by operations between two steps appear
        // after the earlier frame's calls: "step hide show step" puts "disabled enabled" behind
        // the first "afterUpdate".
        journal.add("|");
        world.step();
      } else {
        // FAIL() returns from run() only, so the caller still compares the journal built up to
        // this point.
        FAIL() << "unknown operation " << op;
      }
    }
  }
};

TEST_P(CoreLifecycleScript, CallsInOrder) {
  run(GetParam().script);
  EXPECT_EQ(journal.str(), GetParam().expected) << GetParam().script;
}

// The cases fix a few rules. Start comes once, in the first frame that finds the probe enabled and
// shown, and showing again repeats "enabled" but not "created". An object that is already hidden
// gets "destroyed" without a second "disabled", and one that was never shown gets neither.
INSTANTIATE_TEST_SUITE_P(
    Core, CoreLifecycleScript,
    ::testing::Values(
        ScriptCase{"new step step destroy step",
                   "created enabled | start update afterUpdate | update afterUpdate | update "
                   "afterUpdate disabled destroyed"},
        ScriptCase{"newHidden step show step", "| created enabled | start update afterUpdate"},
        ScriptCase{"new hide step show step",
                   "created enabled disabled | enabled | start update afterUpdate"},
        ScriptCase{"new step hide show step",
                   "created enabled | start update afterUpdate disabled enabled | update "
                   "afterUpdate"},
        ScriptCase{"new disable step enable step",
                   "created enabled disabled | enabled | start update afterUpdate"},
        ScriptCase{"newDisabled step enable step", "created | enabled | start update afterUpdate"},
        ScriptCase{"new hide disable show step enable", "created enabled disabled | enabled"},
        ScriptCase{"new disable disable enable enable", "created enabled disabled enabled"},
        ScriptCase{"newHidden destroy step", "|"},
        ScriptCase{"new hide destroy step", "created enabled disabled | destroyed"},
        ScriptCase{"new disable destroy step", "created enabled disabled | destroyed"},
        ScriptCase{"new step destroyComponent step step",
                   "created enabled | start update afterUpdate | update afterUpdate disabled "
                   "destroyed |"},
        ScriptCase{"new hideRoot step showRoot step",
                   "created enabled disabled | enabled | start update afterUpdate"},
        ScriptCase{"newHidden hideRoot show showRoot step",
                   "created enabled | start update afterUpdate"},
        ScriptCase{"bare hide add step show step",
                   "| created enabled | start update afterUpdate"}));

TEST_F(CoreLifecycle, HierarchyGetsCallsParentFirstAndHidesWithItsParent) {
  CoreLifecycleProbe::named = true;
  SceneObject* parent = world.createObjectInactive("P");
  SceneObject* child = world.createObjectInactive("C", &parent->transform());
  parent->addComponent<CoreLifecycleProbe>();
  child->addComponent<CoreLifecycleProbe>();
  // Both probes are added while the objects are inactive, so this one call wakes the whole
  // hierarchy. Created and enabled come in pairs, object by object, while a frame finishes each
  // phase for both objects before the next phase begins.
  world.activateNew(*parent);
  EXPECT_EQ(journal.str(), "P:created P:enabled C:created C:enabled");

  journal.clear();
  world.step();
  EXPECT_EQ(journal.str(), "P:start C:start P:update C:update P:afterUpdate C:afterUpdate");

  journal.clear();
  parent->setActive(false);
  EXPECT_EQ(journal.str(), "P:disabled C:disabled");
  // Hiding the parent leaves the child's own flag alone; only the combined state changes, which is
  // why showing the parent can bring the child back.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(CoreLifecycle, ChildCreatedUnderHiddenParentAwakesWhenParentIsShown) {
  CoreLifecycleProbe::named = true;
  SceneObject* parent = world.createObject("P");
  parent->setActive(false);
  world.createObject("C", &parent->transform())->addComponent<CoreLifecycleProbe>();
  world.step();
  // A frame has passed and the probe has still not been created, because an active object under a
  // hidden parent counts as hidden.
  EXPECT_EQ(journal.str(), "");
  parent->setActive(true);
  EXPECT_EQ(journal.str(), "C:created C:enabled");
}

TEST_F(CoreLifecycle, ObjectCreatedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
  world.createObject("Spawner")->addComponent<CoreSpawner>();
  world.step();
  EXPECT_EQ(journal.str(), "created enabled");
  journal.clear();
  world.step();
  EXPECT_EQ(journal.str(), "start update afterUpdate");
}

TEST_F(CoreLifecycle, FailingCallIsLoggedWithItsObjectAndStopsOnlyThatCall) {
  coretest::LogCapture log;
  CoreThrower::failAwake = true;
  SceneObject* obj = world.createObject("Unit");
  auto* thrower = obj->addComponent<CoreThrower>();
  obj->addComponent<CoreLifecycleProbe>();
  // Reset at once, since the flag is static and would also make throwers in later tests fail.
  CoreThrower::failAwake = false;
  EXPECT_TRUE(log.oneErrorWith({"created", "/Unit:CoreThrower", "created broke"}));
  // The exception in created() does not keep the component from being enabled, nor the probe
  // beside it from getting its own calls.
  EXPECT_EQ(thrower->enables, 1);
  EXPECT_EQ(journal.str(), "created enabled");

  log.errors.clear();
  journal.clear();
  world.step();
  EXPECT_TRUE(log.oneErrorWith({"update", "/Unit:CoreThrower", "boom"}));
  // The throw in update() ends that call alone; afterUpdate() still runs in the same frame.
  EXPECT_EQ(thrower->afterUpdates, 1);
  EXPECT_EQ(journal.str(), "start update afterUpdate");
  world.step();
  EXPECT_EQ(thrower->updates, 2);
}

}  // namespace
