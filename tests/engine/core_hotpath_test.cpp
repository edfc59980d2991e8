// The engine's per-frame look-ups and lists: type tests answered from descriptions, the
// structure version, root removal keeping scene order, delayed calls in deadline order, and
// the world facade with no world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "tests/engine/core_test_support.h"

namespace {

using engine::Behaviour;
using engine::Component;
using engine::SceneObject;
using engine::World;

// An interface outside the component tree, and types registered and not.
struct HotSpeaker {
  virtual ~HotSpeaker() = default;
  virtual std::string say() const = 0;
};
class HotBase : public Behaviour {
 public:
  static void describe(engine::TypeInfo<HotBase>&) {}
};
// describe names HotBase alone, so a look-up for HotSpeaker has no declared base to go by.
// HotSpeaker is also the second base, so its pointer can differ from the object's own and has to
// come from a real cast.
class HotLoud : public HotBase, public HotSpeaker {
 public:
  static void describe(engine::TypeInfo<HotLoud>& t) { t.base<HotBase>(); }
  std::string say() const override { return "loud"; }
};
class HotQuiet : public HotBase {};  // not registered: tested by casts
class HotOther : public Behaviour {
 public:
  static void describe(engine::TypeInfo<HotOther>&) {}
};

// Components go on as other, quiet, loud, so the first HotBase is the unregistered quiet, ahead of
// the registered loud. Three Behaviours are expected because the object's Transform is not one.
TEST(CoreTypeTests, AnswersMatchCastsForRegisteredUnregisteredAndInterfaceTypes) {
  World world;
  SceneObject* g = world.createObject("G");
  auto* other = g->addComponent<HotOther>();
  auto* quiet = g->addComponent<HotQuiet>();
  auto* loud = g->addComponent<HotLoud>();
  // Asked twice: the second answer comes from the description.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(g->getComponent<HotBase>(), quiet) << "first in component order";
    EXPECT_EQ(g->getComponent<HotLoud>(), loud);
    EXPECT_EQ(g->getComponent<HotSpeaker>(), static_cast<HotSpeaker*>(loud));
    EXPECT_EQ(g->getComponent<HotSpeaker>()->say(), "loud");
    EXPECT_EQ(g->getComponent<HotOther>(), other);
    EXPECT_EQ(g->getComponents<Behaviour>().size(), 3u);
    EXPECT_EQ(g->getComponent<engine::Transform>(), &g->transform());
    EXPECT_EQ(loud->as<HotOther>(), nullptr);
  }
  EXPECT_EQ(loud->description(), &engine::describeType<HotLoud>());
  EXPECT_EQ(quiet->description(), nullptr);
  world.destroyImmediate(quiet);
  EXPECT_EQ(g->getComponent<HotBase>(), loud) << "a destroyed component is skipped";
}

// The cases share one world and run in the order listed, each building on those before: the
// component destroyed is the one added in the second case. Destroying b counts twice, once when
// requested and once when the next frame carries it out, which is why only the frame after that
// leaves the version alone.
TEST(CoreStructureVersion, GrowsWithEveryChangeOfTheHierarchyAndOnlyThen) {
  World world;
  SceneObject* a = world.createObject("A");
  SceneObject* b = world.createObject("B");
  struct Case {
    const char* what;
    std::function<void()> change;
    bool grows;
  };
  const Case cases[] = {
      {"object created", [&] { world.createObject("C"); }, true},
      {"component added", [&] { a->addComponent<HotOther>(); }, true},
      {"re-parented", [&] { b->transform().setParent(&a->transform()); }, true},
      {"reordered",
       [&] { world.createObject("D", &a->transform())->transform().setSiblingIndex(0); }, true},
      {"component destroyed", [&] { world.destroyImmediate(a->getComponent<HotOther>()); }, true},
      {"destroy requested", [&] { world.destroy(b); }, true},
      {"moved",
       [&] {
         a->transform().setPosition({1, 2, 3});
       },
       false},
      {"hidden", [&] { a->setActive(false); }, false},
      {"frame", [&] { world.step(); }, true},  // carries out the requested destroy
      {"frame with nothing to do", [&] { world.step(); }, false},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = world.structureVersion();
    c.change();
    EXPECT_EQ(world.structureVersion() > before, c.grows) << c.what;
  }
}

TEST(CorePoseVersion, SettingTheSameValueKeepsCachesAndAnyChangeShowsBelow) {
  World world;
  SceneObject* parent = world.createObject("Parent");
  SceneObject* child = world.createObject("Child", &parent->transform());
  child->transform().setLocalPosition({1, 0, 0});
  parent->transform().setEulerAngles({0, 90, 0});
  const glm::vec3 before = child->transform().position();
  const std::uint64_t version = child->transform().chainVersion();
  // All three calls write a value already held, the scale because a new object starts at 1. The
  // version must stay exactly equal, or poses cached against it would be worked out again for
  // nothing.
  parent->transform().setEulerAngles({0, 90, 0});
  parent->transform().setPosition(parent->transform().position());
  child->transform().setLocalScale({1, 1, 1});
  EXPECT_EQ(child->transform().chainVersion(), version) << "nothing changed";
  parent->transform().setLocalEulerAngles({0, 180, 0});
  EXPECT_GT(child->transform().chainVersion(), version);
  // The child's local position is (1, 0, 0), so passing that point through the turned parent gives
  // its world position by a separate route. A pose kept from before the turn would fail both
  // checks.
  const glm::vec3 expected = parent->transform().transformPoint({1, 0, 0});
  EXPECT_EQ(child->transform().position(), expected) << "the kept pose follows";
  EXPECT_NE(child->transform().position(), before);
}

TEST(CoreRoots, RemovalKeepsSceneOrderAndIndices) {
  World world;
  std::vector<SceneObject*> roots;
  for (const char* n : {"A", "B", "C", "D", "E"}) roots.push_back(world.createObject(n));
  auto names = [&] {
    std::string s;
    for (const SceneObject* g : world.roots()) s += g->name;
    return s;
  };
  // Taking B and D out of ABCDE leaves ACE, and E must then report index 2 instead of 4. Filling
  // each gap with the last root would give AEC.
  world.destroyImmediate(roots[1]);
  world.destroyImmediate(roots[3]);
  EXPECT_EQ(names(), "ACE");
  EXPECT_EQ(roots[4]->transform().siblingIndex(), 2u);
  // A leaves the roots when it goes under C, so F joins to make CEF. Back at the root, A goes to
  // the end and not to its old place: CEFA. Moving E to index 0 then gives ECFA, with F at index
  // 2.
  roots[0]->transform().setParent(&roots[2]->transform());
  world.createObject("F");
  EXPECT_EQ(names(), "CEF");
  roots[0]->transform().setParent(nullptr);
  roots[4]->transform().setSiblingIndex(0);
  EXPECT_EQ(names(), "ECFA");
  EXPECT_EQ(world.find("/F"), world.roots()[2]);
  world.destroyImmediate(world.roots().back());
  world.destroyImmediate(world.roots().front());
  EXPECT_EQ(names(), "CF");
}

TEST(CoreDelayedCalls, EqualDeadlinesKeepRequestOrderAndCancellingStopsRepeats) {
  World world;
  auto* host = world.createObject("Host")->addComponent<HotOther>();
  auto* other = world.createObject("Other")->addComponent<HotOther>();
  std::string order;
  host->invoke([&] { order += 'a'; }, 0.1);
  other->invoke([&] { order += 'b'; }, 0.1, 0.1);
  host->invoke([&] { order += 'c'; }, 0.05, 0.05);
  EXPECT_TRUE(host->isInvoking());
  world.runFor(0.1);
  // c at 0.05; then all three at 0.1, in the order they were asked for (a repeat keeps its
  // place).
  EXPECT_EQ(order, "cabc");
  // Falls due at 0.2 together with b's repeat, which was asked for earlier and so adds its letter
  // first; the call then cancels everything pending on other. Without it, b would come again at
  // 0.3 and 0.4, within the time run below.
  other->invoke([&] { other->cancelInvoke(); }, 0.1);
  host->cancelInvoke();
  EXPECT_FALSE(host->isInvoking());
  world.runFor(0.3);
  EXPECT_EQ(order, "cabcb") << "host cancelled; other's repeat cancelled by its own call";
  EXPECT_FALSE(other->isInvoking());
}

TEST(CoreWorldFacade, UsingItWithNoWorldIsAProgrammersError) {
  if (World::hasCurrent()) GTEST_SKIP() << "a world is current in this process";
#if KORVANE_ASSERTS_ON
  // A death test makes the call in a child process, so the failed assertion does not end this one.
  // With asserts off, the call has to return after logging its error.
  EXPECT_DEATH(World::current(), "with no world");
#else
  coretest::LogCapture log;
  World::current();
  EXPECT_TRUE(log.oneErrorWith({"no world"}));
#endif
}

// Frame passes step over behaviours whose type keeps the empty update or afterUpdate, told
// from the type; a type that cannot be told (unregistered, derived from one that keeps
// them, an override out of reach) is called as before.
class PassBoth : public Behaviour {
 public:
  static void describe(engine::TypeInfo<PassBoth>&) {}
  // Must be set before the first frame, as the overrides write through it without a null check.
  // The same holds for the journals of the types below.
  std::vector<std::string>* journal = nullptr;

 protected:
  void update() override { journal->push_back("both.update"); }
  void afterUpdate() override { journal->push_back("both.after"); }
};
class PassUpdateOnly : public Behaviour {
 public:
  static void describe(engine::TypeInfo<PassUpdateOnly>&) {}
  std::vector<std::string>* journal = nullptr;

 protected:
  void update() override { journal->push_back("update-only.update"); }
};
class PassAfterOnly : public Behaviour {
 public:
  static void describe(engine::TypeInfo<PassAfterOnly>&) {}
  std::vector<std::string>* journal = nullptr;

 protected:
  void afterUpdate() override { journal->push_back("after-only.after"); }
};
// Registered, derived from a type that keeps afterUpdate empty, with one of its own.
class PassDerivedAfter : public PassUpdateOnly {
 public:
  // Naming the base must not pass on its empty afterUpdate: the override here still has to be
  // called. update and journal are inherited, so this type writes "update-only.update" too.
  static void describe(engine::TypeInfo<PassDerivedAfter>& t) { t.base<PassUpdateOnly>(); }

 protected:
  void afterUpdate() override { journal->push_back("derived.after"); }
};
// Not registered: its base's description does not speak for it.
class PassUnregisteredAfter : public PassUpdateOnly {
 protected:
  void afterUpdate() override { journal->push_back("unregistered.after"); }
};
// Its override is private: out of reach of the type test, so it is called.
class PassPrivateAfter : public Behaviour {
 public:
  static void describe(engine::TypeInfo<PassPrivateAfter>&) {}
  std::vector<std::string>* journal = nullptr;

 private:
  void afterUpdate() override { journal->push_back("private.after"); }
};

TEST(CoreFramePasses, StepOverOnlyWhatATypeKeepsEmpty) {
  // Answered at compile time from the type alone. The private override counts as one although it
  // is out of reach: a wrong yes costs an empty call, a wrong no would drop a real one.
  static_assert(engine::detail::overridesUpdate<PassUpdateOnly>());
  static_assert(!engine::detail::overridesAfterUpdate<PassUpdateOnly>());
  static_assert(!engine::detail::overridesUpdate<PassAfterOnly>());
  static_assert(engine::detail::overridesAfterUpdate<PassDerivedAfter>());
  static_assert(engine::detail::overridesAfterUpdate<PassPrivateAfter>());
  World world;
  std::vector<std::string> journal;
  SceneObject* g = world.createObject("G");
  g->addComponent<PassBoth>()->journal = &journal;
  g->addComponent<PassUpdateOnly>()->journal = &journal;
  g->addComponent<PassAfterOnly>()->journal = &journal;
  g->addComponent<PassDerivedAfter>()->journal = &journal;
  g->addComponent<PassUnregisteredAfter>()->journal = &journal;
  g->addComponent<PassPrivateAfter>()->journal = &journal;
  world.step();
  journal.clear();
  world.step();
  // Updates all come before the afterUpdates, each pass in component order. "update-only.update"
  // appears three times, from PassUpdateOnly and the two types that inherit its update. Calling an
  // empty method leaves no entry, so this list shows that no override is missed; which types count
  // as empty is checked by the static_asserts.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"both.update", "update-only.update", "update-only.update",
                                      "update-only.update", "both.after", "after-only.after",
                                      "derived.after", "unregistered.after", "private.after"}));
}

}  // namespace

// These stand outside the unnamed namespace. HotQuiet and PassUnregisteredAfter must stay off the
// list: the tests need types without a description, and registering HotQuiet would break the null
// check on quiet.
KORVANE_REGISTER(HotBase)
KORVANE_REGISTER(HotLoud)
KORVANE_REGISTER(HotOther)
KORVANE_REGISTER(PassBoth)
KORVANE_REGISTER(PassUpdateOnly)
KORVANE_REGISTER(PassAfterOnly)
KORVANE_REGISTER(PassDerivedAfter)
KORVANE_REGISTER(PassPrivateAfter)
