// Template copies (hierarchy, fields, reference remapping, names, inactive templates) and
// destroying: deferred, delayed, components, during the frame's own iteration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "tests/engine/core_test_support.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Drives a World through copying a small hierarchy and through destroying parts of it, checking
// both the objects that result and the order of the lifecycle calls. The fixture builds the
// template Enemy with children Gun and Marker, plus a Player outside it, so a reference can point
// inside or outside the copied tree. Components report to the fixture's journal through static
// pointers, which are set before the first component is created and cleared before the journal
// dies. Tests act on the world and, where order matters, compare the journal's joined text.
struct CoreSlot {
  static void describe(engine::TypeInfo<CoreSlot>& t) {
    t.field("Marker", &CoreSlot::marker).field("Weight", &CoreSlot::weight);
  }
  Ref<SceneObject> marker;
  int weight = 0;
};

// A component with a field of every reference shape a template holds.
class CoreUnit : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreUnit>& t) {
    t.field("Health", &CoreUnit::health)
        .field("Speed", &CoreUnit::speed)
        .field("Label", &CoreUnit::label)
        .field("Self", &CoreUnit::self)
        .field("Gun", &CoreUnit::gun)
        .field("Target", &CoreUnit::target)
        .field("GunUnit", &CoreUnit::gunUnit)
        .field("Muzzle", &CoreUnit::muzzle)
        .field("Markers", &CoreUnit::markers)
        .field("Slot", &CoreUnit::slot)
        .field("Slots", &CoreUnit::slots);
  }
  // Static because a copy's created() already runs inside instantiate(), before a test could hand
  // the new component a pointer. While it is null the hooks record nothing.
  static inline coretest::Journal* journal = nullptr;

  int health = 0;
  float speed = 0;
  std::string label;
  Ref<SceneObject> self, gun, target;
  Ref<CoreUnit> gunUnit;
  Ref<engine::Transform> muzzle;
  std::vector<Ref<SceneObject>> markers;
  CoreSlot slot;
  std::vector<CoreSlot> slots;
  int scratch = 0;  // not described: not copied

 protected:
  void created() override {
    if (!journal) return;
    // Tells a remapped reference from a stale one: in a copy, a gun still pointing into the
    // template would have the template's transform as parent and give ":other gun". An empty gun
    // adds no suffix, as for the unit on Gun itself.
    bool ownGun = gun && gun->transform().parent() == transform();
    journal->add(sceneObject()->name + ":created" +
                 (gun ? (ownGun ? ":own gun" : ":other gun") : ""));
  }
  void enabled() override {
    if (journal) journal->add(sceneObject()->name + ":enabled");
  }
};

// Notes its updates and its end; destroys or creates objects from its update on request.
class CoreActor : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CoreActor>&) {}
  static inline coretest::Journal* journal = nullptr;
  std::vector<SceneObject*> destroyInUpdate;
  std::vector<SceneObject*> destroyNowInUpdate;
  SceneObject* destroyInWhenDestroyed = nullptr;
  bool spawnInUpdate = false;
  bool clearSceneInUpdate = false;

 protected:
  void update() override {
    note("update");
    // The note above has to come first, since it reads the scene object's name. After clearScene()
    // the return keeps the code from reading the members below on a destroyed object.
    if (clearSceneInUpdate) {
      world().clearScene();  // this behaviour is gone now
      return;
    }
    // Each list is swapped for an empty one before its loop, so a request runs once. Otherwise the
    // next frame would pass on pointers to objects that are already gone.
    for (SceneObject* g : std::exchange(destroyInUpdate, {})) world().destroy(g);
    for (SceneObject* g : std::exchange(destroyNowInUpdate, {})) world().destroyImmediate(g);
    if (std::exchange(spawnInUpdate, false))
      world().createObject("Spawned")->addComponent<CoreActor>();
  }
  // Runs while the scene object can still be reached, as the note reads its name. The optional
  // destroy() is therefore requested from inside the destruction of this one.
  void destroyed() override {
    note("destroyed");
    if (destroyInWhenDestroyed) world().destroy(destroyInWhenDestroyed);
  }

 private:
  void note(const char* call) {
    if (journal) journal->add(sceneObject()->name + ":" + call);
  }
};

}  // namespace

// The unnamed namespace is closed around these lines and reopened after them. Its types can still
// be named here because this is the same translation unit.
KORVANE_REGISTER(CoreSlot)
KORVANE_REGISTER(CoreUnit)
KORVANE_REGISTER(CoreActor)

namespace {

class CoreTemplate : public ::testing::Test {
 protected:
  // Gives the template one reference of each shape and mixes targets: marker and gun lie inside
  // the copied tree, player outside. The lists hold one of each, so remapping has to decide per
  // element, not per list.
  void SetUp() override {
    CoreUnit::journal = &journal;
    CoreActor::journal = &journal;
    player = world.createObject("Player");
    tmpl = world.createObject("Enemy");
    tmpl->tag = "Enemy";
    tmpl->layer = 8;
    tmpl->transform().setPosition({1, 2, 3});
    tmpl->transform().setEulerAngles({0, 90, 0});
    gun = world.createObject("Gun", &tmpl->transform());
    gun->transform().setLocalPosition({0, 1, 0});
    marker = world.createObject("Marker", &tmpl->transform());
    gunUnit = gun->addComponent<CoreUnit>();
    unit = tmpl->addComponent<CoreUnit>();
    unit->health = 70;
    unit->speed = 2.5f;
    unit->label = "grunt";
    unit->self = tmpl;
    unit->gun = gun;
    unit->target = player;
    unit->gunUnit = gunUnit;
    unit->muzzle = &gun->transform();
    unit->markers = {marker, player};
    unit->slot = {marker, 3};
    unit->slots = {{gun, 1}, {player, 2}};
    // Differs from the default 0, so a copy that carried this field over would show 9.
    unit->scratch = 9;
    // Drops the created and enabled calls caused by the setup, which ran before the fields were
    // filled in.
    journal.clear();
  }
  // The statics outlive the fixture. Members are destroyed in reverse order, so the journal goes
  // before the world, and a hook called while the world is torn down must not find the old
  // pointer.
  void TearDown() override {
    CoreUnit::journal = nullptr;
    CoreActor::journal = nullptr;
  }

  engine::World world;
  coretest::Journal journal;
  // Plain pointers to objects held by the world. They dangle once a test destroys the object,
  // which is why tests that look afterwards use Ref.
  SceneObject *player = nullptr, *tmpl = nullptr, *gun = nullptr, *marker = nullptr;
  CoreUnit *unit = nullptr, *gunUnit = nullptr;
};

// Three objects are added: Enemy, Gun and Marker. Player is referenced but not below the template,
// so it is not duplicated. In the journal Gun has no suffix because its own gun field is empty,
// and Marker is absent because it carries no component.
TEST_F(CoreTemplate, CopyHasTheWholeHierarchyWithFieldsAndInsideReferencesRemapped) {
  std::size_t before = world.objectCount();
  SceneObject* copy = world.instantiate(*tmpl);
  ASSERT_NE(copy, tmpl);
  EXPECT_EQ(world.objectCount(), before + 3);
  EXPECT_EQ(copy->name, "Enemy");
  EXPECT_EQ(copy->tag, "Enemy");
  EXPECT_EQ(copy->layer, 8);
  EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(1, 2, 3)), 0, 1e-5);
  EXPECT_NEAR(engine::math::angle(copy->transform().rotation(), tmpl->transform().rotation()), 0,
              1e-3);
  engine::Transform* copyGunT = copy->transform().find("Gun");
  engine::Transform* copyMarkerT = copy->transform().find("Marker");
  // Stops the test here if a child is missing, since both pointers are dereferenced next.
  ASSERT_TRUE(copyGunT && copyMarkerT);
  SceneObject* copyGun = copyGunT->sceneObject();
  SceneObject* copyMarker = copyMarkerT->sceneObject();
  EXPECT_NE(copyGun, gun);
  EXPECT_NEAR(glm::distance(copyGunT->localPosition(), glm::vec3(0, 1, 0)), 0, 1e-6);

  auto* c = copy->getComponent<CoreUnit>();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c, unit);
  EXPECT_EQ(c->health, 70);
  EXPECT_EQ(c->speed, 2.5f);
  EXPECT_EQ(c->label, "grunt");
  EXPECT_EQ(c->scratch, 0);
  EXPECT_EQ(c->self.get(), copy);
  EXPECT_EQ(c->gun.get(), copyGun);
  EXPECT_EQ(c->target.get(), player) << "a reference outside the template is kept";
  EXPECT_EQ(c->gunUnit.get(), copyGun->getComponent<CoreUnit>());
  EXPECT_EQ(c->muzzle.get(), copyGunT);
  ASSERT_EQ(c->markers.size(), 2u);
  EXPECT_EQ(c->markers[0].get(), copyMarker);
  EXPECT_EQ(c->markers[1].get(), player);
  EXPECT_EQ(c->slot.marker.get(), copyMarker);
  EXPECT_EQ(c->slot.weight, 3);
  ASSERT_EQ(c->slots.size(), 2u);
  EXPECT_EQ(c->slots[0].marker.get(), copyGun);
  EXPECT_EQ(c->slots[1].marker.get(), player);
  EXPECT_EQ(c->slots[1].weight, 2);

  // The template itself is untouched.
  EXPECT_EQ(unit->gun.get(), gun);
  EXPECT_EQ(unit->slot.marker.get(), marker);
  // Creation calls see the remapped references, parent first.
  EXPECT_EQ(journal.str(),
            "Enemy:created:own gun Enemy:enabled Gun:created Gun:enabled");
  // A copy can itself serve as a template, and its name gains no suffix however often it is
  // copied.
  EXPECT_EQ(world.instantiate(*copy)->name, "Enemy");
}

TEST_F(CoreTemplate, CopyOfAnInactiveTemplateIsInactiveAndAwakesWhenShown) {
  tmpl->setActive(false);
  gunUnit->setEnabled(false);
  // Leaves only what the copy itself causes to be compared below.
  journal.clear();
  SceneObject* copy = world.instantiate(*tmpl);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(journal.str(), "");
  // The creation calls held back during instantiate() run now, for the whole hierarchy, and the
  // references are already remapped by then.
  copy->setActive(true);
  // The disabled component is copied disabled: created, but not enabled.
  EXPECT_EQ(journal.str(), "Enemy:created:own gun Enemy:enabled Gun:created");
  EXPECT_FALSE(copy->transform().find("Gun")->sceneObject()->getComponent<CoreUnit>()->isEnabled());
}

// The given pose is in world space and replaces the template's own. Holder is unturned at (10, 0,
// 0), so a pose wrongly taken as local would put the copy at (15, 5, 5). A yaw of 180 turns
// forward from +z to -z.
TEST_F(CoreTemplate, CopyCanBePlacedUnderAParentAtAWorldPose) {
  SceneObject* holder = world.createObject("Holder");
  holder->transform().setPosition({10, 0, 0});
  SceneObject* copy = world.instantiate(*tmpl, {5, 5, 5}, engine::math::fromEuler({0, 180, 0}),
                                        &holder->transform());
  EXPECT_EQ(copy->transform().parent(), &holder->transform());
  EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(5, 5, 5)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(copy->transform().forward(), glm::vec3(0, 0, -1)), 0, 1e-5);
  EXPECT_EQ(copy->getComponent<CoreUnit>()->gun->transform().parent(), &copy->transform());
}

// ---------------------------------------------------------------- destroy

TEST_F(CoreTemplate, DestroyWaitsForTheEndOfTheFrameThenReferencesReadEmpty) {
  Ref<SceneObject> obj(tmpl), child(gun);
  Ref<CoreUnit> comp(unit);
  Ref<engine::Component> childComp(gunUnit);
  std::size_t before = world.objectCount();
  // The second request must change nothing: the count below still drops by exactly three, from
  // four objects to one.
  world.destroy(tmpl);
  world.destroy(tmpl);
  EXPECT_TRUE(obj && child && comp);
  EXPECT_TRUE(tmpl->destroyPending());
  EXPECT_TRUE(gun->destroyPending());
  // A lookup by name skips a pending object at once, although references to it still read as live
  // until the frame ends.
  EXPECT_EQ(world.find("Enemy"), nullptr);
  world.step();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(child);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(childComp);
  EXPECT_TRUE(obj == nullptr);
  EXPECT_EQ(obj.get(), nullptr);
  EXPECT_EQ(world.objectCount(), before - 3);
  EXPECT_EQ(world.find("Player"), player);
}

TEST_F(CoreTemplate, DestroyedComponentLeavesItsObject) {
  Ref<CoreUnit> comp(unit);
  world.destroy(unit);
  // Unlike the lookup by name, getComponent() still returns a component that is waiting to be
  // destroyed.
  EXPECT_EQ(tmpl->getComponent<CoreUnit>(), unit);
  world.step();
  EXPECT_FALSE(comp);
  EXPECT_EQ(tmpl->getComponent<CoreUnit>(), nullptr);
  EXPECT_EQ(world.find("Enemy"), tmpl);
}

// The expected frame is delay / timeScale * 60, as the delay counts scaled time: 0.5 s at half
// speed takes 60 frames, at double speed 15.
struct DelayCase {
  double delay;
  float timeScale;
  std::uint64_t frame;  // at 1/60 s steps
};

class CoreDelayedDestroy : public CoreTemplate, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(CoreDelayedDestroy, ObjectGoesAfterItsDelayInGameTime) {
  world.setTimeScale(GetParam().timeScale);
  Ref<SceneObject> obj(tmpl);
  world.destroy(tmpl, GetParam().delay);
  // Stops one frame short, so both sides of the limit are pinned. For a delay of 0.5 at normal
  // speed the object must outlive frame 29 and be gone after frame 30.
  world.runFrames(static_cast<int>(GetParam().frame) - 1);
  EXPECT_TRUE(obj);
  world.step();
  EXPECT_FALSE(obj);
}

INSTANTIATE_TEST_SUITE_P(Core, CoreDelayedDestroy,
                         ::testing::Values(DelayCase{0.5, 1, 30}, DelayCase{0.5, 0.5f, 60},
                                           DelayCase{0.5, 2, 15}, DelayCase{1.0, 1, 60}));

// Updates run in creation order, which puts Early before Killer and Late and Gone after it. The
// victims thus cover an object already updated, one still to be updated and one removed in the
// middle of the iteration.
TEST_F(CoreTemplate, UpdateMayDestroyAndCreateObjectsDuringTheFrame) {
  auto* early = world.createObject("Early")->addComponent<CoreActor>();
  auto* killer = world.createObject("Killer")->addComponent<CoreActor>();
  auto* late = world.createObject("Late")->addComponent<CoreActor>();
  auto* gone = world.createObject("Gone")->addComponent<CoreActor>();
  Ref<CoreActor> earlyRef(early), lateRef(late), goneRef(gone);
  killer->destroyInUpdate = {early->sceneObject(), late->sceneObject()};
  killer->destroyNowInUpdate = {gone->sceneObject()};
  killer->spawnInUpdate = true;
  world.step();
  // Deferred: the later victim still gets this frame's update; destroyed at once: no update.
  EXPECT_EQ(journal.str(),
            "Early:update Killer:update Gone:destroyed Late:update Early:destroyed "
            "Late:destroyed");
  EXPECT_FALSE(earlyRef || lateRef || goneRef);
  journal.clear();
  // Spawned was created during the previous frame's updates and gets its first update only now.
  // Killer's requests were used up, so nothing else is destroyed.
  world.step();
  EXPECT_EQ(journal.str(), "Killer:update Spawned:update");
}

// Clearer is created first, so A, B and C are still waiting for their update when the scene goes.
// Objects are destroyed in reverse creation order, which reaches Clearer last while its own update
// is still running. The count of zero includes the fixture's objects.
TEST_F(CoreTemplate, UpdateThatEmptiesTheSceneEndsTheFrameSafely) {
  world.createObject("Clearer")->addComponent<CoreActor>()->clearSceneInUpdate = true;
  for (const char* name : {"A", "B", "C"}) world.createObject(name)->addComponent<CoreActor>();
  world.step();
  // Nothing after the clearing update runs; everything got its destroy call.
  EXPECT_EQ(journal.str(), "Clearer:update C:destroyed B:destroyed A:destroyed Clearer:destroyed");
  EXPECT_EQ(world.objectCount(), 0u);
  // An emptied world must still be able to run a frame.
  world.step();
}

// The request for Second arrives while the frame's destruction is already under way. With just one
// step, the world has to pick up requests added during that work instead of leaving them for the
// next frame.
TEST_F(CoreTemplate, DestroyRequestedInWhenDestroyedHappensInTheSameFrame) {
  auto* first = world.createObject("First")->addComponent<CoreActor>();
  Ref<SceneObject> second(world.createObject("Second"));
  first->destroyInWhenDestroyed = second.get();
  world.destroy(first->sceneObject());
  world.step();
  EXPECT_FALSE(second);
}

}  // namespace
