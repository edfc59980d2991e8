/*
 * Loads small scene files into a World and compares the objects, fields and problem reports with
 * exact expectations, then does the same for build lists, JSON dumps and single-field edits. The
 * component types defined here list their fields by name for the loader, and the mover also
 * records what its creation call could see, which shows whether references were in place by then.
 * GoodScene loads the same file anew for each of its tests, so these may change the world freely.
 * Problem lists are compared whole, so their wording and their order are both part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/BuildOrder.h"
#include "engine/scene/FormerNames.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::SceneReport;
using engine::World;
using Json = nlohmann::ordered_json;

// Ends in a slash so that file names can be appended directly. Expected messages start with this
// same string, because problems quote the path as it was passed in.
const std::string kScenes = std::string(KORVANE_SOURCE_DIR) + "/tests/engine/scenes/";

// The good scene must give Run, which differs from the field's default Idle, so a skipped enum
// value would be noticed.
enum class SceneTestMode { Idle = 0, Walk = 1, Run = 2 };

// A plain record, not a component: the mover holds one directly and a list of others. Its own
// reference makes the loader resolve ids nested inside records and lists.
struct SceneTestSlot {
  static void describe(engine::TypeInfo<SceneTestSlot>& t) {
    t.field("label", &SceneTestSlot::label)
        .field("count", &SceneTestSlot::count)
        .field("target", &SceneTestSlot::target);
  }
  std::string label;
  int count = 0;
  Ref<SceneObject> target;
};

// A second component type, so that a reference to any component can point at something other than
// a mover, and a typed reference can name an object that lacks the type.
class SceneTestOther : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<SceneTestOther>& t) {
    t.field("value", &SceneTestOther::value);
  }
  int value = 0;
};

// Every field kind, and what its creation call saw.
class SceneTestMover : public engine::Behaviour {
 public:
  // These names are the keys used in scene files, dumps and messages. The counters and the awake
  // values below are left out on purpose of comparison: two movers with equal fields dump alike
  // even if their creation calls saw different things.
  static void describe(engine::TypeInfo<SceneTestMover>& t) {
    t.field("speed", &SceneTestMover::speed)
        .field("steps", &SceneTestMover::steps)
        .field("precise", &SceneTestMover::precise)
        .field("flag", &SceneTestMover::flag)
        .field("title", &SceneTestMover::title)
        .field("offset", &SceneTestMover::offset)
        .field("direction", &SceneTestMover::direction)
        .field("turn", &SceneTestMover::turn)
        .field("tint", &SceneTestMover::tint)
        .field("mode", &SceneTestMover::mode)
        .field("argument", &SceneTestMover::argument)
        .field("target", &SceneTestMover::target)
        .field("buddy", &SceneTestMover::buddy)
        .field("anchor", &SceneTestMover::anchor)
        .field("anyPart", &SceneTestMover::anyPart)
        .field("weights", &SceneTestMover::weights)
        .field("friends", &SceneTestMover::friends)
        .field("slots", &SceneTestMover::slots)
        .field("home", &SceneTestMover::home);
  }
  // The defaults matter to the tests: a refused value leaves its field as it was, so a bad "speed"
  // must still read 0 after loading.
  float speed = 0;
  int steps = 0;
  double precise = 0;
  bool flag = false;
  std::string title;
  glm::vec2 offset{0, 0};
  glm::vec3 direction{0, 0, 0};
  // The quaternion's w comes first here, so this is the identity, no turn at all.
  glm::quat turn{1, 0, 0, 0};
  Color tint = Color::white();
  SceneTestMode mode = SceneTestMode::Idle;
  engine::Argument argument;
  Ref<SceneObject> target;
  Ref<SceneTestMover> buddy;
  Ref<engine::Transform> anchor;
  // Accepts a component of whatever type, so the scene or path has to say which one is meant when
  // an object carries several.
  Ref<engine::Component> anyPart;
  std::vector<float> weights;
  std::vector<Ref<SceneObject>> friends;
  std::vector<SceneTestSlot> slots;
  SceneTestSlot home;

  // Shared by all movers in all worlds and not reset between tests, so a test has to compare it
  // with a value taken beforehand.
  static inline int awakeCalls = 0;
  int awakes = 0, enables = 0;
  std::string awakeTarget;  // the target's name as created saw it
  // -1 stands for "no buddy", which keeps that case apart from a buddy whose speed is still the
  // default 0.
  float awakeBuddySpeed = -1;

 protected:
  void created() override {
    ++awakeCalls;
    ++awakes;
    // Copies the name at this moment. Reading the target later would not tell whether the
    // reference was already resolved when the creation call ran.
    awakeTarget = target ? target->name : "";
    awakeBuddySpeed = buddy ? buddy->speed : -1;
  }
  // Counted apart from creation, because a disabled component is created without being enabled.
  void enabled() override { ++enables; }
};

}  // namespace

// Makes the types known under the names that scene files give as "type" and that the messages
// repeat.
KORVANE_REGISTER(SceneTestSlot)
KORVANE_REGISTER(SceneTestOther)
KORVANE_REGISTER(SceneTestMover)

namespace {

// Gives null both when the path finds no object and when the object has no mover, so a test that
// needs to tell these apart must look up the object itself.
SceneTestMover* moverOf(World& world, const std::string& path) {
  SceneObject* g = world.find(path);
  return g ? g->getComponent<SceneTestMover>() : nullptr;
}

// The lines bring their own leading colon, because what follows the file name varies: ": /Box:
// ..." for a problem in an object, ":3:18: ..." for a syntax error.
std::vector<std::string> withFile(const std::string& file, std::vector<std::string> lines) {
  for (std::string& l : lines) l = kScenes + file + l;
  return lines;
}

// ---------------------------------------------------------------- good scene

class GoodScene : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can use `player`
  // without checking it for null.
  void SetUp() override {
    ASSERT_TRUE(engine::loadSceneFile(world, kScenes + "good.json", &report));
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    player = moverOf(world, "/Player");
    ASSERT_NE(player, nullptr);
  }
  World world;
  SceneReport report;
  // Points at a component inside `world` and is valid only as long as that object lives.
  SceneTestMover* player = nullptr;
};

TEST_F(GoodScene, ObjectsCarryTheirKeysAndTransform) {
  SceneObject* g = world.find("/Player");
  EXPECT_EQ(g->tag, "Player");
  EXPECT_EQ(g->layer, 8);
  EXPECT_EQ(g->transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(g->transform().localScale(), glm::vec3(2, 2, 2));
  // The angle is compared with a tolerance, whereas position and scale must come back exactly as
  // written.
  EXPECT_NEAR(g->transform().localEulerAngles().y, 90, 1e-3);
  ASSERT_NE(world.find("/Player/Guide"), nullptr);
  // The roots are Player, EnemyTemplate, Soldier and Soldier2. The template is inactive and still
  // counts, in second place.
  EXPECT_EQ(world.roots().size(), 4u);
  EXPECT_EQ(world.roots()[1]->name, "EnemyTemplate");
}

TEST_F(GoodScene, ScalarVectorAndColourFields) {
  EXPECT_FLOAT_EQ(player->speed, 2.5f);
  EXPECT_EQ(player->steps, 3);
  EXPECT_DOUBLE_EQ(player->precise, 0.125);
  EXPECT_TRUE(player->flag);
  EXPECT_EQ(player->title, "hero");
  EXPECT_EQ(player->offset, glm::vec2(1, 2));
  EXPECT_EQ(player->direction, glm::vec3(0, 0, 1));
  EXPECT_NEAR(engine::math::toEuler(player->turn).z, 90, 1e-3);
  EXPECT_FLOAT_EQ(player->tint.r, 1);
  // A channel of 128 out of 255 must become about 0.502, not a rounded 0.5.
  EXPECT_FLOAT_EQ(player->tint.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(player->tint.b, 0);
  EXPECT_FLOAT_EQ(player->tint.a, 128 / 255.0f);
  EXPECT_EQ(player->mode, SceneTestMode::Run);
  EXPECT_EQ(player->argument, engine::Argument(std::string("go")));
}

TEST_F(GoodScene, ReferencesAreResolvedBeforeAwake) {
  SceneObject* guide = world.find("/Player/Guide");
  // The four references cover an object, a component of a fixed type, a transform and a component
  // of any type.
  EXPECT_EQ(player->target.get(), world.find("/EnemyTemplate"));
  EXPECT_EQ(player->buddy.get(), guide->getComponent<SceneTestMover>());
  EXPECT_EQ(player->anchor.get(), &guide->transform());
  EXPECT_EQ(player->anyPart.get(), guide->getComponent<SceneTestOther>());
  // The target is a later root and the buddy a child built after the player.
  EXPECT_EQ(player->awakes, 1);
  // An empty name here would mean that the creation call ran before the reference was resolved.
  EXPECT_EQ(player->awakeTarget, "EnemyTemplate");
  // 9 is the guide's speed. Seeing it, rather than the default 0 or the -1 for no buddy, shows
  // that the guide's fields were filled before the player's creation call.
  EXPECT_FLOAT_EQ(player->awakeBuddySpeed, 9);
}

TEST_F(GoodScene, DisabledComponentIsAwakeButNotEnabled) {
  SceneTestMover* guide = moverOf(world, "/Player/Guide");
  EXPECT_FALSE(guide->isEnabled());
  EXPECT_EQ(guide->awakes, 1);
  // Being disabled holds back only the enabled() call; created() has run once all the same. The
  // player, which is enabled, gives the contrast.
  EXPECT_EQ(guide->enables, 0);
  EXPECT_EQ(player->enables, 1);
}

TEST_F(GoodScene, InactiveTemplateStaysInactiveUntilShown) {
  SceneObject* tmpl = world.find("/EnemyTemplate");
  SceneTestMover* m = tmpl->getComponent<SceneTestMover>();
  EXPECT_FALSE(tmpl->activeSelf());
  // The gun is inactive through its parent, which activeInHierarchy() takes into account.
  EXPECT_FALSE(world.find("/EnemyTemplate/Gun")->activeInHierarchy());
  // The creation call waits until the object becomes active, but the fields and references are
  // already filled in.
  EXPECT_EQ(m->awakes, 0);
  EXPECT_EQ(m->target.get(), world.find("/Player"));
  // The copy starts inactive like its template. Activating it runs its creation call, which must
  // see the copied target, and the template's own count must stay at 0.
  SceneObject* copy = world.instantiate(*tmpl);
  copy->setActive(true);
  EXPECT_EQ(copy->getComponent<SceneTestMover>()->awakeTarget, "Player");
  EXPECT_EQ(m->awakes, 0);
}

TEST_F(GoodScene, ListsAndRecords) {
  EXPECT_EQ(player->weights, (std::vector<float>{1, 2.5f}));
  ASSERT_EQ(player->friends.size(), 3u);
  EXPECT_EQ(player->friends[0].get(), world.find("/Player/Guide"));
  // A null entry keeps its place in the list, so the entries after it do not move up.
  EXPECT_EQ(player->friends[1].get(), nullptr);
  EXPECT_EQ(player->friends[2].get(), world.find("/EnemyTemplate"));
  ASSERT_EQ(player->slots.size(), 2u);
  EXPECT_EQ(player->slots[0].label, "a");
  EXPECT_EQ(player->slots[0].count, 1);
  // A reference inside a record inside a list may point back at the object that owns the list.
  EXPECT_EQ(player->slots[0].target.get(), world.find("/Player"));
  EXPECT_EQ(player->slots[1].label, "b");
  EXPECT_EQ(player->slots[1].count, 0);
  EXPECT_EQ(player->home.label, "base");
  EXPECT_EQ(player->home.count, 7);
}

TEST_F(GoodScene, PrefabInstancesWithOverridesAndTheirOwnIds) {
  SceneObject* soldier = world.find("/Soldier");
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(soldier->tag, "Enemy");
  EXPECT_EQ(soldier->transform().localPosition(), glm::vec3(5, 0, 0));
  ASSERT_EQ(soldier->transform().childCount(), 2u);
  EXPECT_EQ(soldier->transform().child(0)->sceneObject()->name, "Head");
  EXPECT_EQ(soldier->transform().child(1)->sceneObject()->name, "Extra");
  // The scene's values for the mover are merged into the prefab's component. Adding a second mover
  // beside it would give a count of 2.
  ASSERT_EQ(soldier->getComponents<SceneTestMover>().size(), 1u);
  SceneTestMover* m = soldier->getComponent<SceneTestMover>();
  EXPECT_FLOAT_EQ(m->speed, 4);  // overridden
  EXPECT_EQ(m->steps, 5);        // from the prefab
  EXPECT_EQ(m->target.get(), world.find("/Player"));
  EXPECT_EQ(m->buddy.get(), m);  // "root" inside the prefab
  ASSERT_EQ(m->friends.size(), 1u);
  // The prefab's reference finds the head of this very instance, below /Soldier.
  EXPECT_EQ(m->friends[0].get(), world.find("/Soldier/Head"));

  // A second instance: ids resolve within each instance; its list is replaced.
  SceneObject* second = world.find("/Soldier2");
  ASSERT_NE(second, nullptr);
  SceneTestMover* m2 = second->getComponent<SceneTestMover>();
  // If ids were shared between instances, this would point at the first soldier's mover instead.
  EXPECT_EQ(m2->buddy.get(), m2);
  // Adding the scene's two friends to the single one that the first instance has would have given
  // three.
  ASSERT_EQ(m2->friends.size(), 2u);
  EXPECT_EQ(m2->friends[0].get(), world.find("/Player"));
  // A scene id given to an instance names the instance's root object.
  EXPECT_EQ(m2->friends[1].get(), soldier);
}

// A prefab reaches the file that uses it ("../leader", declared later in the scene), the
// scene reaches inside an instance ("unit/arm", "unit/pack/pack"), and "overrides" change
// objects inside an instance by their prefab ids; an override wins over the prefab's value
// even where that value was a reference still waiting for the scene.
TEST(SceneFile, PrefabsReferToTheirUserAndAreReachedAndOverriddenInside) {
  World world;
  SceneReport report;
  ASSERT_TRUE(engine::loadSceneFile(world, kScenes + "linked.json", &report));
  EXPECT_EQ(report.problems, std::vector<std::string>{});
  SceneObject* leader = world.find("/Leader");
  SceneObject* other = world.find("/Other");
  ASSERT_TRUE(leader && other);

  SceneTestMover* unit = moverOf(world, "/Unit");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->target.get(), leader);
  EXPECT_EQ(unit->awakeTarget, "Leader");  // in place before the creation calls
  EXPECT_EQ(unit->buddy.get(), unit);
  // Only the name changes. The id "arm" stays, which is why the references checked below still
  // find the object under its new path.
  SceneObject* arm = world.find("/Unit/LeftArm");  // renamed by the override
  ASSERT_NE(arm, nullptr);
  ASSERT_EQ(unit->friends.size(), 2u);
  EXPECT_EQ(unit->friends[0].get(), leader);
  EXPECT_EQ(unit->friends[1].get(), arm);
  EXPECT_EQ(arm->getComponent<SceneTestOther>()->value, 7);
  EXPECT_EQ(arm->getComponent<SceneTestMover>()->target.get(), other);  // not "../leader"
  EXPECT_EQ(arm->getComponent<SceneTestMover>()->title, "arm");

  SceneObject* pack = world.find("/Unit/Pack");
  ASSERT_NE(pack, nullptr);
  EXPECT_FALSE(pack->activeSelf());
  EXPECT_NE(world.find("/Unit/Pack/Extra"), nullptr);
  SceneTestMover* packMover = pack->getComponent<SceneTestMover>();
  // Each ".." climbs one file: the pack's prefab sits inside the unit's prefab, so two steps reach
  // the scene and one step reaches the unit's objects.
  EXPECT_EQ(packMover->target.get(), leader);             // "../../leader"
  EXPECT_EQ(packMover->anchor.get(), &arm->transform());  // "../arm"

  SceneTestMover* unit2 = moverOf(world, "/Unit2");
  ASSERT_NE(unit2, nullptr);
  // The waiting reference has to be dropped when the field is overridden. Otherwise it would be
  // resolved afterwards and put the leader back over the null.
  EXPECT_EQ(unit2->target.get(), nullptr);  // set to null over the waiting "../leader"
  // Unit2's arm keeps its old name and its "../leader": overrides made on the first unit, or on
  // other fields, do not spill over to it.
  EXPECT_EQ(world.find("/Unit2/Arm")->getComponent<SceneTestMover>()->target.get(), leader);
  ASSERT_EQ(unit2->friends.size(), 1u);  // replaced, with its waiting reference
  EXPECT_EQ(unit2->friends[0].get(), other);

  SceneTestMover* watcher = moverOf(world, "/Watcher");
  ASSERT_NE(watcher, nullptr);
  // From outside, a path of ids reaches objects and components alike, in single fields and in
  // lists, and also into a prefab nested in another.
  EXPECT_EQ(watcher->target.get(), arm);
  EXPECT_EQ(watcher->buddy.get(), packMover);
  EXPECT_EQ(watcher->anyPart.get(), arm->getComponent<SceneTestOther>());
  ASSERT_EQ(watcher->friends.size(), 2u);
  EXPECT_EQ(watcher->friends[0].get(), pack);
  EXPECT_EQ(watcher->friends[1].get(), world.find("/Unit"));
}

TEST(SceneFile, BadOverridesAndPathsIntoPrefabsAreReported) {
  World world;
  SceneReport report;
  // Loading succeeds in spite of the problems: bad parts are reported and left out, and the rest
  // of the scene is built.
  ASSERT_TRUE(engine::loadSceneFile(world, kScenes + "bad_linked.json", &report));
  // Overrides look up ids only within the prefab, so "../unit" is refused there although
  // references may climb. Once the object is found, its own path /Unit/Arm is reported instead of
  // /Unit. An id cannot hold '/' because that separates the steps of a path, and a path that fails
  // is quoted whole.
  EXPECT_EQ(report.problems,
            withFile("bad_linked.json",
                     {": /Unit: overrides.nobody: no object with id \"nobody\" in the prefab",
                      ": /Unit: overrides.../unit: no object with id \"../unit\" in the prefab",
                      ": /Unit/Arm: overrides.arm: \"id\" cannot be overridden",
                      ": /Unit/Arm: tag: expected String, got 3",
                      ": /Slashed: id \"a/b\": an id cannot hold '/'",
                      ": /Slashed: unknown key \"overrides\"",
                      ": /Watcher: SceneTestMover.target: no object with id \"unit/ghost\"",
                      ": /Watcher: SceneTestMover.buddy: no object with id \"leader/arm\""}));
}

// ---------------------------------------------------------------- broken scenes

struct BrokenCase {
  const char* file;
  std::vector<std::string> lines;  // after the file path
};

// GoogleTest finds this by argument type, so it must stay in the namespace of BrokenCase. A
// failing case is then shown by its file name.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.file;
}

class BrokenScene : public ::testing::TestWithParam<BrokenCase> {};

// Loading and checking must report the same problems in the same order, so a file that passes the
// check gives no surprises when loaded.
TEST_P(BrokenScene, ReportsEveryProblemWithFileAndObjectPath) {
  const BrokenCase& c = GetParam();
  std::vector<std::string> expected = withFile(c.file, c.lines);
  {
    World world;
    SceneReport report;
    // The result is not tested, since loading can return true despite problems; only the report
    // matters here.
    engine::loadSceneFile(world, kScenes + c.file, &report);
    EXPECT_EQ(report.problems, expected);
  }
  SceneReport checked;
  // Checking is stricter than loading: a single problem is enough for false.
  EXPECT_FALSE(engine::checkSceneFile(kScenes + c.file, checked));
  EXPECT_EQ(checked.problems, expected);
}

// Values are refused, not converted: 2.5 is not rounded for an Int, and "#12345" has five digits
// where a colour takes six or eight. A quaternion of zeros has no length and so gives no direction
// to turn. The ":Type" ending belongs to component references, so an object reference with one is
// refused. List indices and record fields are part of the reported name, as in slots[0].label.
INSTANTIATE_TEST_SUITE_P(
    SceneFile, BrokenScene,
    ::testing::Values(
        BrokenCase{"bad_unknown_type.json", {": /Box: unknown component type \"NoSuchType\""}},
        BrokenCase{"bad_unknown_field.json",
                   {": /Box: SceneTestOther: unknown field \"valu\"",
                    ": /Box/Inner: unknown key \"compnents\"",
                    ": /Box/Inner: layer: expected Int 0..31, got \"high\""}},
        BrokenCase{"bad_wrong_type.json",
                   {": /Box: SceneTestMover.enabled: expected Bool, got \"yes\"",
                    ": /Box: SceneTestMover.speed: expected Float, got \"fast\"",
                    ": /Box: SceneTestMover.steps: expected Int, got 2.5",
                    ": /Box: SceneTestMover.offset: expected Vec2 [x, y], got [1,2,3]",
                    ": /Box: SceneTestMover.tint: expected Color ([r, g, b], [r, g, b, a] or "
                    "\"#rrggbb[aa]\"), got \"#12345\"",
                    ": /Box: SceneTestMover.turn: the quaternion [0,0,0,0] has no length",
                    ": /Box: SceneTestMover.weights[1]: expected Float, got \"x\"",
                    ": /Box: SceneTestMover.slots[0].label: expected String, got 5"}},
        BrokenCase{"bad_dangling.json",
                   {": /Box: SceneTestMover.target: no object with id \"ghost\"",
                    ": /Box: SceneTestMover.buddy: object \"plain\" (/Plain) has no SceneTestMover",
                    ": /Box: SceneTestMover.anyPart: unknown component type \"NoSuchType\"",
                    ": /Box: SceneTestMover.slots[0].target: an object reference takes a plain "
                    "id, not \"plain:SceneTestOther\"",
                    ": /Box: SceneTestMover.friends[1]: no object with id \"nobody\""}},
        BrokenCase{"bad_duplicate_id.json", {": /B: duplicate id \"x\" (already used by /A)"}},
        BrokenCase{"bad_syntax.json",
                   {":3:18: syntax error while parsing object key - unexpected '}'; expected "
                    "string literal"}}));

TEST(SceneFile, BadValuesAreSkippedAndTheRestLoads) {
  World world;
  SceneReport report;
  ASSERT_TRUE(engine::loadSceneFile(world, kScenes + "bad_wrong_type.json", &report));
  SceneTestMover* m = moverOf(world, "/Box");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->title, "kept");
  EXPECT_FLOAT_EQ(m->speed, 0);
  // "enabled" was given as a string, so the component stays enabled, its default.
  EXPECT_TRUE(m->isEnabled());
  // The list in the file is 1, "x", 3. The unreadable element becomes 0, so the 3 stays at index
  // 2.
  EXPECT_EQ(m->weights, (std::vector<float>{1, 0, 3}));  // the bad element keeps its place
  ASSERT_EQ(m->slots.size(), 1u);
  // The record's bad label does not stop its count from being read.
  EXPECT_EQ(m->slots[0].count, 2);

  World other;
  SceneReport r2;
  ASSERT_TRUE(engine::loadSceneFile(other, kScenes + "bad_unknown_type.json", &r2));
  ASSERT_NE(other.find("/Box"), nullptr);
  // The unknown component is skipped alone; the one beside it on the same object is still created
  // and filled.
  EXPECT_EQ(other.find("/Box")->getComponent<SceneTestOther>()->value, 2);
}

TEST(SceneFile, DuplicateIdKeepsTheFirstObject) {
  World world;
  SceneReport report;
  engine::loadSceneFile(world, kScenes + "bad_duplicate_id.json", &report);
  // The id "x" stays with /A, the first to use it, and references to it go there. /B still exists,
  // but cannot be reached by that id.
  EXPECT_EQ(moverOf(world, "/C")->target.get(), world.find("/A"));
  EXPECT_NE(world.find("/B"), nullptr);
}

TEST(SceneFile, UnreadableFilesAndPrefabs) {
  {
    World world;
    SceneReport report;
    EXPECT_FALSE(engine::loadSceneFile(world, kScenes + "no_such_file.json", &report));
    EXPECT_EQ(report.problems,
              std::vector<std::string>{kScenes + "no_such_file.json: cannot read the file"});
    // A scene that cannot be read must leave nothing half built in the world.
    EXPECT_EQ(world.objectCount(), 0u);
  }
  World world;
  SceneReport report;
  // An unusable prefab is not fatal to the scene. The missing one is reported twice, once for its
  // own file and once for the object that asked for it; the looping one is reported once, and
  // loading must end rather than recurse forever.
  EXPECT_TRUE(engine::loadSceneFile(world, kScenes + "bad_prefab.json", &report));
  std::string prefabs = kScenes + "prefabs/";
  EXPECT_EQ(report.problems,
            (std::vector<std::string>{
                prefabs + "none.json: cannot read the file",
                kScenes + "bad_prefab.json: /Missing: cannot use prefab \"prefabs/none.json\"",
                prefabs + "loop.json: /Loop: prefab \"loop.json\" contains itself"}));
  // Both objects still exist, as plain objects.
  EXPECT_NE(world.find("/Missing"), nullptr);
  EXPECT_NE(world.find("/Loop"), nullptr);
}

TEST(SceneFile, CheckRunsNoGameCodeAndLeavesTheCurrentWorldAlone) {
  World world;
  SceneObject* mine = world.createObject("Mine");
  // The difference is what counts, because earlier tests have already raised this shared counter.
  int before = SceneTestMover::awakeCalls;
  SceneReport report;
  EXPECT_TRUE(engine::checkSceneFile(kScenes + "good.json", report));
  EXPECT_EQ(report.problems, std::vector<std::string>{});
  EXPECT_EQ(SceneTestMover::awakeCalls, before);
  // Checking must leave the caller's world as the current one, with no objects added to it.
  EXPECT_EQ(&World::current(), &world);
  EXPECT_EQ(world.objectCount(), 1u);
  EXPECT_EQ(world.roots().front(), mine);
}

// ---------------------------------------------------------------- build order

TEST(BuildOrder, ReadsEntriesInOrder) {
  std::vector<engine::SceneEntry> scenes;
  SceneReport report;
  ASSERT_TRUE(engine::readBuildOrder(kScenes + "build_ok.json", scenes, report));
  EXPECT_EQ(report.problems, std::vector<std::string>{});
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0].name, "rainGame Scene");
  // The file name is kept as written, without the folder of the build list in front.
  EXPECT_EQ(scenes[0].file, "good.json");
  EXPECT_EQ(scenes[1].name, "Other");
}

TEST(BuildOrder, ReportsBadEntriesAndKeepsPositions) {
  std::vector<engine::SceneEntry> scenes;
  SceneReport report;
  std::string f = kScenes + "build_bad.json";
  ASSERT_TRUE(engine::readBuildOrder(f, scenes, report));
  // Problems of the list itself come first, then those of the entries by index. "missing.json" is
  // absent here: reading the list does not check that a scene file exists.
  EXPECT_EQ(report.problems,
            (std::vector<std::string>{f + ": unknown key \"extra\"",
                                      f + ": scenes[1]: duplicate scene name \"First\"",
                                      f + ": scenes[2]: file: expected a non-empty String, got 3",
                                      f + ": scenes[2]: missing \"name\"",
                                      f + ": scenes[3]: expected an object, got \"oops\""}));
  // Bad entries stay in the list, so an entry's index still matches its position in the file. Even
  // the one that is no object at all takes a place.
  ASSERT_EQ(scenes.size(), 4u);
  EXPECT_EQ(scenes[1].file, "missing.json");
  EXPECT_EQ(scenes[2].name, "");
}

TEST(BuildOrder, SyntaxErrorHasLineAndColumn) {
  std::vector<engine::SceneEntry> scenes;
  SceneReport report;
  EXPECT_FALSE(engine::readBuildOrder(kScenes + "bad_syntax.json", scenes, report));
  ASSERT_EQ(report.problems.size(), 1u);
  // Searching backwards from position 0 tests only for a prefix, so the parser's own wording after
  // the line and column is left open.
  EXPECT_EQ(report.problems[0].rfind(kScenes + "bad_syntax.json:3:18: ", 0), 0u);
}

// ---------------------------------------------------------------- dump and set

TEST_F(GoodScene, DumpShowsTreeWithReferencesAsPaths) {
  Json dump = Json::parse(engine::dumpObjectTree(world));
  ASSERT_EQ(dump["objects"].size(), 4u);
  const Json& p = dump["objects"][0];
  EXPECT_EQ(p["path"], "/Player");
  EXPECT_EQ(p["tag"], "Player");
  EXPECT_EQ(p["transform"]["position"], Json::parse("[1.0, 2.0, 3.0]"));
  // The dump has to print exactly 90.0, although the loaded angle itself is compared with a
  // tolerance above.
  EXPECT_EQ(p["transform"]["rotation"], Json::parse("[0.0, 90.0, 0.0]"));
  const Json& m = p["components"][0];
  EXPECT_EQ(m["type"], "SceneTestMover");
  EXPECT_EQ(m["speed"], 2.5);
  EXPECT_EQ(m["target"], "/EnemyTemplate");
  // A component reference is written as path and type, an object reference as the path alone. The
  // same forms are accepted when fields are set from JSON.
  EXPECT_EQ(m["buddy"], "/Player/Guide:SceneTestMover");
  EXPECT_EQ(m["anchor"], "/Player/Guide:Transform");
  EXPECT_EQ(m["friends"], Json::parse(R"(["/Player/Guide", null, "/EnemyTemplate"])"));
  EXPECT_EQ(m["slots"][0]["target"], "/Player");
  EXPECT_EQ(p["children"][0]["components"][0]["enabled"], false);
  EXPECT_EQ(dump["objects"][1]["active"], false);
  // The gun's parent is the inactive object, and the dump shows the effect on the child separately
  // from the child's own setting.
  EXPECT_EQ(dump["objects"][1]["children"][0]["activeInHierarchy"], false);
}

TEST_F(GoodScene, DumpedFieldsSetBackGiveTheSameValues) {
  // Starts from a mover with default fields, so whatever matches at the end came through the JSON.
  SceneObject* fresh = world.createObject("Fresh");
  auto* copy = fresh->addComponent<SceneTestMover>();
  Json fields = Json::parse(engine::fieldsJson(*player));
  for (const auto& [name, value] : fields.items()) {
    std::string error;
    EXPECT_TRUE(engine::setFieldFromJson(*copy, name, value.dump(), error))
        << name << ": " << error;
  }
  // Equal text alone shows only that the paths agree; the next lines compare the actual pointers.
  EXPECT_EQ(engine::fieldsJson(*copy), engine::fieldsJson(*player));
  EXPECT_EQ(copy->buddy.get(), player->buddy.get());
  EXPECT_EQ(copy->anyPart.get(), player->anyPart.get());
  // A quaternion and its negative describe the same rotation, so the sign of the dot product is
  // ignored and only its size has to be 1.
  EXPECT_NEAR(glm::abs(glm::dot(copy->turn, player->turn)), 1, 1e-6);
}

struct SetCase {
  const char* field;
  const char* json;
  const char* error;  // empty: accepted
};

void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.field << " = " << c.json;
}

// Takes only the parameter interface, because GoodScene already brings the test base class and
// TestWithParam would add a second one.
class SetField : public GoodScene, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetField, AcceptsGoodValuesAndLeavesBadOnesUnchanged) {
  const SetCase& c = GetParam();
  std::string before = engine::fieldsJson(*player);
  std::string error;
  bool ok = engine::setFieldFromJson(*player, c.field, c.json, error);
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(ok, std::string(c.error).empty());
  // All fields are compared, not just the one named, so a value applied halfway before its error
  // was found would show up.
  if (!ok) {
    EXPECT_EQ(engine::fieldsJson(*player), before);
  }
}

// References are given as paths here, not as the ids used in scene files. The text "[1," has three
// characters, so its error is at column 4. A list with one bad element is refused whole, unlike in
// loading, where the element only keeps its place. Likewise the good count of 2 must not reach
// "home" when "nick" is unknown.
INSTANTIATE_TEST_SUITE_P(
    SceneFile, SetField,
    ::testing::Values(SetCase{"speed", "3.5", ""}, SetCase{"target", "\"/Player/Guide\"", ""},
                      SetCase{"buddy", "null", ""},
                      SetCase{"speed", "\"fast\"", "speed: expected Float, got \"fast\""},
                      SetCase{"nope", "1", "SceneTestMover has no field \"nope\""},
                      SetCase{"speed", "[1,",
                              "invalid JSON at 1:4: syntax error while parsing value - unexpected "
                              "end of input; expected '[', '{', or a literal"},
                      SetCase{"weights", "[1, \"x\"]", "weights[1]: expected Float, got \"x\""},
                      SetCase{"friends", "[\"/Player\", \"/Nowhere\"]",
                              "friends[1]: no object with path \"/Nowhere\""},
                      SetCase{"buddy", "\"/EnemyTemplate/Gun\"",
                              "buddy: object \"/EnemyTemplate/Gun\" has no SceneTestMover"},
                      SetCase{"home", "{\"count\": 2, \"nick\": 1}",
                              "home: unknown field \"nick\""},
                      SetCase{"enabled", "0", "enabled: expected Bool, got 0"}));

TEST_F(GoodScene, SetFieldUpdatesValuesReferencesAndTransform) {
  std::string error;
  // The record goes from "base" and 7 to "base" and 2.
  ASSERT_TRUE(engine::setFieldFromJson(*player, "home", R"({"count": 2})", error)) << error;
  EXPECT_EQ(player->home.count, 2);
  EXPECT_EQ(player->home.label, "base");  // a record keeps the fields not given
  ASSERT_TRUE(
      engine::setFieldFromJson(*player, "anyPart", R"("/Player/Guide:SceneTestMover")", error));
  // The type after the colon chooses among the guide's components. It was the SceneTestOther
  // before and is now the mover, the same one the buddy points at.
  EXPECT_EQ(player->anyPart.get(), player->buddy.get());
  // "enabled" is not among the fields the mover describes itself, yet it can be set like one.
  ASSERT_TRUE(engine::setFieldFromJson(*player, "enabled", "false", error));
  EXPECT_FALSE(player->isEnabled());

  engine::Transform& t = world.find("/Player")->transform();
  ASSERT_TRUE(engine::setFieldFromJson(t, "position", "[4, 5, 6]", error)) << error;
  EXPECT_EQ(t.localPosition(), glm::vec3(4, 5, 6));
  // Two numbers are refused for a Vec3, and reading the field back below still gives the earlier
  // 4, 5, 6.
  EXPECT_FALSE(engine::setFieldFromJson(t, "position", "[4, 5]", error));
  EXPECT_EQ(error, "position: expected Vec3 [x, y, z], got [4,5]");
  std::string value;
  ASSERT_TRUE(engine::fieldJson(t, "position", value));
  EXPECT_EQ(value, "[4.0,5.0,6.0]");
  ASSERT_TRUE(engine::fieldJson(*player, "title", value));
  // The value comes back as JSON text, so a string keeps its quotes.
  EXPECT_EQ(value, "\"hero\"");
  EXPECT_FALSE(engine::fieldJson(*player, "nope", value));
}

}  // namespace

// ---------------------------------------------------------------- former names

// Every former name points at a spelling the format has now, and no present name of a type,
// field or the show/hide binding is taken for a former one.
TEST(SceneFile, FormerNamesPointAtPresentNamesAndNoPresentNameIsHinted) {
  const engine::TypeDescription* audio = engine::TypeRegistry::instance().find("AudioSource");
  ASSERT_NE(audio, nullptr);
  std::vector<std::uint64_t> seen;
  for (const engine::FormerName& f : engine::formerNames()) {
    const std::string now(f.now);
    const engine::TypeDescription* type = engine::TypeRegistry::instance().find(now);
    // A new spelling counts as present if it is a component type, a field of AudioSource or one of
    // the two names of the show/hide binding. A name outside these groups fails here until its
    // group is added.
    const bool present = (type && type->isComponent) || audio->field(now) != nullptr ||
                         now == "SceneObject" || now == "SetShown";
    EXPECT_TRUE(present) << now;
    // Two entries with the same fingerprint could not be told apart when a name is looked up.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), f.fingerprint), 0) << now;
    seen.push_back(f.fingerprint);
  }
  for (const engine::TypeDescription* d : engine::TypeRegistry::instance().all()) {
    // Also catches a present name whose fingerprint happens to equal that of a former one, which
    // would wrongly refuse it.
    EXPECT_EQ(engine::formerNameHint(d->name), "") << d->name;
    for (const engine::FieldInfo& field : d->fields)
      EXPECT_EQ(engine::formerNameHint(field.name), "") << d->name << "." << field.name;
  }
  EXPECT_EQ(engine::formerNameHint("SceneObject"), "");
  EXPECT_EQ(engine::formerNameHint("SetShown"), "");
}

// A name found among the former ones is refused with its new spelling; others get no hint.
TEST(SceneFile, AFormerNameIsNamedWithItsNewSpelling) {
  // The table holds only a fingerprint of the old name beside the new spelling, so a match is made
  // by hashing the name that is asked about.
  const engine::FormerName table[] = {{engine::nameFingerprint("OldPanel"), "UiRect"}};
  // The hint starts with a space so that it can be added directly to the end of a message; no
  // match gives an empty string.
  EXPECT_EQ(engine::formerNameHint("OldPanel", table), " (now called \"UiRect\")");
  // One letter more is a different name: the whole name has to match, not its beginning.
  EXPECT_EQ(engine::formerNameHint("OldPanels", table), "");
  EXPECT_EQ(engine::formerNameHint("UiRect", table), "");
}
