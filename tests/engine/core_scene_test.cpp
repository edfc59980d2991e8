// Scene loads by name and build position: applied at the end of the frame, the old scene's
// objects destroyed, safe when asked for from inside a running sequence.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "tests/engine/core_test_support.h"

namespace {

// Notes its lifecycle as "label:call"; can ask for a scene load from its update or from a
// sequence started in its start.
class CoreSceneProbe : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreSceneProbe>& t) {
    // No code here assigns label, yet "first-alpha:created" is in the journal right after the
    // load, so the value comes with the scene and is in place before created() runs.
    t.field("label", &CoreSceneProbe::label);
  }
  static inline coretest::Journal* journal = nullptr;

  std::string label;
  std::string loadInUpdate;
  // Negative means no load, because 0 is a valid build position.
  int loadInSequence = -1;

 protected:
  void created() override { note("created"); }
  void enabled() override { note("enabled"); }
  void started() override {
    note("start");
    if (loadInSequence >= 0) startSequence(loadLater(loadInSequence));
  }
  void update() override {
    note("update");
    // The exchange empties the request before the load is asked for, so it is made once even if
    // this object were updated again.
    if (!loadInUpdate.empty()) world().loadScene(std::exchange(loadInUpdate, {}));
  }
  void afterUpdate() override { note("afterUpdate"); }
  void disabled() override { note("disabled"); }
  void destroyed() override { note("destroyed"); }

 private:
  // The load is only queued by loadScene, so "after" is still written in the same step. The object
  // is gone by the end of that frame, and the wait for the next one never resumes.
  engine::Sequence loadLater(int index) {
    co_await engine::seconds(0.01);
    note("load");
    world().loadScene(index);
    note("after");
    co_await engine::nextFrame();
    note("never");
  }
  void note(const char* call) {
    if (journal) journal->add(label + ":" + call);
  }
};

}  // namespace

KORVANE_REGISTER(CoreSceneProbe)

namespace {

using engine::Ref;
using engine::SceneObject;

class CoreScene : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreSceneProbe::journal = &journal;
    world.setScenesFolder(std::string(KORVANE_SOURCE_DIR) + "/tests/engine/scenes");
    // The position in this list is the build index, so "Core First" is 0 and "Core Second" is 1.
    // It has to be set before the load below can find a scene.
    world.setBuild({{"Core First", "core_first.json"}, {"Core Second", "core_second.json"}});
    // Registered before the first load, so loads begins with "Core First#0".
    world.onSceneLoaded([this](const std::string& name, int index) {
      loads.push_back(name + "#" + std::to_string(index));
    });
    // Loads at once instead of at the end of a frame. A failed ASSERT in SetUp also keeps the test
    // body from running with null pointers.
    ASSERT_TRUE(world.loadSceneNow(0));
    alpha = world.find("Alpha");
    ASSERT_NE(alpha.get(), nullptr);
    probe = alpha->getComponent<CoreSceneProbe>();
    ASSERT_NE(probe, nullptr);
  }
  void TearDown() override { CoreSceneProbe::journal = nullptr; }

  engine::World world;
  coretest::Journal journal;
  std::vector<std::string> loads;
  Ref<SceneObject> alpha;
  // Does not follow the object's lifetime as alpha does, so it must not be used after a step that
  // replaces the scene.
  CoreSceneProbe* probe = nullptr;
};

TEST_F(CoreScene, LoadByNameHappensAtTheEndOfTheFrameAndDestroysTheOldScene) {
  EXPECT_EQ(journal.str(), "first-alpha:created first-alpha:enabled");
  EXPECT_EQ(world.sceneName(), "Core First");
  // Made by the test and not part of the scene file, yet it goes with the old scene.
  Ref<SceneObject> loose(world.createObject("Loose"));
  probe->loadInUpdate = "Core Second";
  journal.clear();
  world.step();
  // The old scene finishes its whole frame before it is torn down, and only then is the new one
  // created; its start belongs to the next frame.
  EXPECT_EQ(journal.str(),
            "first-alpha:start first-alpha:update first-alpha:afterUpdate first-alpha:disabled "
            "first-alpha:destroyed second-gamma:created second-gamma:enabled");
  EXPECT_FALSE(alpha);
  EXPECT_FALSE(loose);
  EXPECT_EQ(world.find("Template"), nullptr);
  EXPECT_NE(world.find("Beta/Gamma"), nullptr);
  EXPECT_EQ(world.sceneName(), "Core Second");
  EXPECT_EQ(world.sceneBuildIndex(), 1);
  EXPECT_EQ(loads, (std::vector<std::string>{"Core First#0", "Core Second#1"}));

  journal.clear();
  world.step();
  EXPECT_EQ(journal.str(), "second-gamma:start second-gamma:update second-gamma:afterUpdate");
}

TEST_F(CoreScene, SequenceThatLoadsByIndexFinishesItsStepAndEnds) {
  probe->loadInSequence = 1;
  // Three frames leave room for the start, the short wait and a further frame in which "never"
  // would show up.
  world.runFrames(3);
  std::string j = journal.str();
  EXPECT_NE(j.find("first-alpha:load first-alpha:after"), std::string::npos) << j;
  EXPECT_EQ(j.find("never"), std::string::npos) << j;
  EXPECT_FALSE(alpha);
  EXPECT_EQ(world.sceneName(), "Core Second");
}

TEST_F(CoreScene, UnknownSceneIsRefusedAndLogged) {
  coretest::LogCapture log;
  EXPECT_FALSE(world.loadScene("Nowhere"));
  EXPECT_TRUE(log.oneErrorWith({"Nowhere"}));
  log.errors.clear();
  // The build has two entries, so 7 is out of range.
  EXPECT_FALSE(world.loadScene(7));
  EXPECT_TRUE(log.oneErrorWith({"7"}));
  // A refused load must leave nothing queued; this step would carry it out at its end.
  world.step();
  EXPECT_TRUE(alpha);
  EXPECT_EQ(world.sceneName(), "Core First");
}

}  // namespace
