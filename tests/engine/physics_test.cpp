/*
 * Runs the physics engine through small scenes with results worked out by hand: ray, sphere and
 * overlap queries, contact callbacks, rigid bodies and the character controller. Queries are
 * static calls that take no world, so a table test builds a fresh World inside its loop and lets
 * it go before the next case. Contacts are observed through ContactLog, which turns callbacks into
 * strings carrying the frame number; tests step the world and then compare those strings. Where a
 * simulated body has to settle, the allowed error is wider than for the closed-form query results.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::CharacterController;
using engine::Collider;
using engine::LayerSet;
using engine::Physics;
using engine::RayHit;
using engine::Rigidbody;
using engine::SceneObject;
using engine::SphereCollider;
using engine::World;

namespace {

// Slack for results with a closed-form answer; checks on simulated motion give their own, mostly
// wider, tolerance in place.
constexpr float kTol = 1e-3f;

// The scale multiplies the collider's size, so size 1 with scale 2 spans 2 units along that local
// axis. Callers that need the collider itself fetch it again with getComponent.
SceneObject* makeBox(World& w, const std::string& name, glm::vec3 pos, glm::vec3 size,
                     glm::vec3 euler = {0, 0, 0}, glm::vec3 scale = {1, 1, 1}) {
  SceneObject* g = w.createObject(name);
  g->transform().setPosition(pos);
  g->transform().setEulerAngles(euler);
  g->transform().setLocalScale(scale);
  g->addComponent<BoxCollider>()->size = size;
  return g;
}

SceneObject* makeSphere(World& w, const std::string& name, glm::vec3 pos, float radius) {
  SceneObject* g = w.createObject(name);
  g->transform().setPosition(pos);
  g->addComponent<SphereCollider>()->radius = radius;
  return g;
}

// Checks the axes separately with non-fatal expectations, so one run shows all the axes that are
// off, each labelled with `what`.
void expectNear(glm::vec3 actual, glm::vec3 expected, float tol, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

// Records contact calls as "FRAME kind OTHER" and can act on them.
class ContactLog : public engine::Behaviour {
 public:
  // In call order; a test compares the whole list when the frame numbers matter and filters it
  // with only() when they don't.
  std::vector<std::string> events;
  // lastCollision is replaced by each collision callback, including "touch" and "leave". firstHit
  // is replaced on each "hit", so it is the first one just as long as a test sees a single hit.
  engine::Collision lastCollision, firstHit;
  // Optional hook, run after the event has been recorded. It may destroy or disable objects in the
  // middle of the callback; an empty function turns it off.
  std::function<void(const std::string& kind, Collider& other)> react;

 protected:
  // Triggers log enter, stay and exit while solid contacts log hit, touch and leave, so a string
  // alone tells which family of callback ran.
  void onTriggerEnter(Collider& o) override { note("enter", o); }
  void onTriggerStay(Collider& o) override { note("stay", o); }
  void onTriggerExit(Collider& o) override { note("exit", o); }
  void onCollisionEnter(const engine::Collision& c) override { noteCollision("hit", c); }
  void onCollisionStay(const engine::Collision& c) override { noteCollision("touch", c); }
  void onCollisionExit(const engine::Collision& c) override { noteCollision("leave", c); }

 private:
  // Builds the string before calling react, because react may destroy the object whose name is
  // being read. An event in frame 5 with an object called Body becomes "5 enter Body".
  void note(const std::string& kind, Collider& o) {
    events.push_back(std::to_string(world().frameCount()) + " " + kind + " " +
                     o.sceneObject()->name);
    if (react) react(kind, o);
  }
  // Copies the collision before note() runs the hook, so the hook and later checks can read it
  // after the callback's reference has ended. The collider must be non-null for all three kinds,
  // "leave" included.
  void noteCollision(const std::string& kind, const engine::Collision& c) {
    lastCollision = c;
    if (kind == "hit") firstHit = c;
    note(kind, *c.collider);
  }
};

// Keeps the events of one kind in their original order. The spaces around the kind make it match
// as a whole word: "12 hit Ground" contains " hit ", while an object merely named "hit" ends the
// string and has no space after it.
std::vector<std::string> only(const std::vector<std::string>& events, const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.find(" " + kind + " ") != std::string::npos) out.push_back(e);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- queries

struct RayCase {
  const char* name;
  std::function<void(World&)> build;
  // The direction need not have unit length; the check normalizes it before working out the
  // expected point.
  glm::vec3 origin, direction;
  float distance;  // < 0: miss
  // Ignored for a miss, since the loop moves on before comparing it.
  glm::vec3 normal;
};

// Each row pairs a scene with an answer computed by hand, and the rays share a maximum distance of
// 15. The sign of `distance` says whether a hit is expected, so 0 is a hit.
TEST(PhysicsRaycast, HitsEachShapeExactly) {
  const float c45 = 0.70710678f;
  const std::vector<RayCase> cases = {
      {"box rotated 45 and stretched along local x: enters through a long side",
       [](World& w) {
         // The long side lies 0.5 from the centre with its normal 45 degrees off the ray, so the
         // ray meets it 0.5 / 0.7071 = 0.7071 before the centre, at 9.2929. In local space that is
         // 0.5 along a half-length of 1, well within the side; without the stretch the ray would
         // strike exactly on an edge.
         makeBox(w, "B", {0, 0, 0}, {1, 1, 1}, {0, 45, 0}, {2, 1, 1});
       },
       {-10, 0, 0},
       {1, 0, 0},
       10 - 0.5f / c45,
       {-c45, 0, -c45}},
      {"box under a scaled parent",
       [](World& w) {
         // The parent's y scale of 3 turns the child's half height of 0.5 into 1.5, so a ray from
         // y = 10 stops after 8.5.
         SceneObject* parent = w.createObject("P");
         parent->transform().setLocalScale({1, 3, 1});
         SceneObject* child = w.createObject("B", &parent->transform());
         child->addComponent<BoxCollider>()->size = {1, 1, 1};
       },
       {0, 10, 0},
       {0, -1, 0},
       8.5f,
       {0, 1, 0}},
      {"sphere radius grows with the largest scale axis",
       [](World& w) {
         // Radius 0.5 times the largest scale, 2, gives 1, so the sphere at z = 5 begins at z = 4
         // even though its z scale is 1.
         makeSphere(w, "S", {0, 0, 5}, 0.5f)->transform().setLocalScale({1, 2, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       4,
       {0, 0, -1}},
      {"capsule along z, across its body",
       [](World& w) {
         // Direction 2 lays the capsule along z. Height counts the rounded ends: the straight part
         // reaches 4 / 2 - 0.5 = 1.5 each way, so z = 1.2 is still over the cylinder and the hit
         // is at 10 - 0.5 = 9.5.
         auto* c = w.createObject("C")->addComponent<CapsuleCollider>();
         c->radius = 0.5f;
         c->height = 4;
         c->direction = 2;
       },
       {0, 10, 1.2f},
       {0, -1, 0},
       9.5f,
       {0, 1, 0}},
      {"capsule along z, onto its rounded end",
       [](World& w) {
         // The tip lies at half the full height, z = -2, so a ray from z = -10 travels 8. Adding
         // the radius on top of the height would give 7.5 instead.
         auto* c = w.createObject("C")->addComponent<CapsuleCollider>();
         c->radius = 0.5f;
         c->height = 4;
         c->direction = 2;
       },
       {0, 0, -10},
       {0, 0, 1},
       8,
       {0, 0, -1}},
      {"ray passing beside a capsule end misses",
       [](World& w) {
         // The ray runs sqrt(0.45² + 0.45²) = 0.636 from the axis. A round section of radius 0.5
         // leaves it free, whereas a square one of half-width 0.5 would catch it.
         auto* c = w.createObject("C")->addComponent<CapsuleCollider>();
         c->direction = 2;
       },
       {0.45f, 0.45f, -10},
       {0, 0, 1},
       -1,
       {}},
      {"ray starting inside a box hits at distance 0, facing back",
       [](World& w) {
         // There is no entry face to report, so the normal is the reversed direction. The
         // direction has length 2 here, which shows that the normal comes back with unit length.
         makeBox(w, "B", {0, 0, 0}, {2, 2, 2});
       },
       {0.2f, 0, 0},
       {0, 0, 2},
       0,
       {0, 0, -1}},
      {"beyond max distance misses",
       [](World& w) {
         // The near face is at z = 19.5, past the limit of 15 that the loop passes.
         makeBox(w, "B", {0, 0, 20}, {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       -1,
       {}},
  };
  for (const RayCase& c : cases) {
    // A new world per row keeps one row's shapes out of the next row's query.
    World world;
    c.build(world);
    RayHit hit;
    bool found = Physics::raycast(c.origin, c.direction, hit, 15.0f);
    // Fatal on purpose: with the wrong outcome the hit fields have no meaning, so the test stops
    // at that row.
    ASSERT_EQ(found, c.distance >= 0) << c.name;
    if (!found) continue;
    EXPECT_NEAR(hit.distance, c.distance, kTol) << c.name;
    expectNear(hit.normal, c.normal, kTol, c.name);
    expectNear(hit.point, c.origin + glm::normalize(c.direction) * c.distance, kTol, c.name);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.sceneObject, hit.collider->sceneObject());
  }
}

// Three unit boxes stand in line at z = 3, 6 and 9, so whichever object is hit shows what the
// query skipped. Nothing steps the world in between: changes to layer, enabled and active state
// have to reach the very next query.
TEST(PhysicsRaycast, LayerSetsTriggersAndDisabledColliders) {
  World world;
  SceneObject* trigger = makeBox(world, "Trigger", {0, 0, 3}, {1, 1, 1});
  trigger->getComponent<BoxCollider>()->isTrigger = true;
  SceneObject* wall = makeBox(world, "Wall", {0, 0, 6}, {1, 1, 1});
  wall->layer = 8;
  SceneObject* back = makeBox(world, "Back", {0, 0, 9}, {1, 1, 1});
  RayHit hit;

  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.sceneObject, wall) << "triggers are ignored by default";
  ASSERT_TRUE(
      Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, LayerSet::kAll, true));
  EXPECT_EQ(hit.sceneObject, trigger);
  // Clearing bit 8 removes the wall's layer, and the ray carries on through it to the box behind.
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, ~LayerSet::bit(8)));
  EXPECT_EQ(hit.sceneObject, back);
  // No object is on layer 3, so this overload, which reports no hit details, has to answer false.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 100, LayerSet::bit(3)));

  wall->getComponent<BoxCollider>()->setEnabled(false);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.sceneObject, back);
  wall->getComponent<BoxCollider>()->setEnabled(true);
  back->setActive(false);
  // Cast from the far end, with Back inactive. The wall at 6 is now nearer than the trigger at 3,
  // which is the reverse of the order of creation, so the list has to be sorted by distance to
  // pass.
  auto all = Physics::raycastAll({0, 0, 20}, {0, 0, -1}, 100, LayerSet::kAll, true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].sceneObject, wall) << "nearest first";
  EXPECT_EQ(all[1].sceneObject, trigger);
  // The wall's front face is at z = 5.5: a segment ending at 5.6 reaches it and one ending at 5.4
  // stops short. The trigger at z = 3 is crossed by both and ignored.
  EXPECT_TRUE(Physics::linecast({0, 0, 0}, {0, 0, 5.6f}));
  EXPECT_FALSE(Physics::linecast({0, 0, 0}, {0, 0, 5.4f}));
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction, no hit";
}

// Copies an inactive template and finds the copy by ray. The template stays inactive, so it cannot
// be the object that is hit.
TEST(PhysicsRaycast, TemplateCopiesKeepTheirColliderFields) {
  World world;
  SceneObject* original = makeBox(world, "Crate", {0, 0, 0}, {3, 1, 1});
  original->getComponent<BoxCollider>()->center = {0, 2, 0};
  original->setActive(false);
  // glm::quat takes w first, so this is the identity rotation.
  SceneObject* copy = world.instantiate(*original, {0, 0, 5}, glm::quat(1, 0, 0, 0));
  copy->setActive(true);
  RayHit hit;
  // At y = 2 the ray meets the box just because the copied centre lifted it there; left at the
  // origin the box would end at y = 0.5. The copied width of 3 puts the face at x = -1.5, hence
  // 8.5.
  ASSERT_TRUE(Physics::raycast({-10, 2, 5}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.sceneObject, copy);
  EXPECT_NEAR(hit.distance, 8.5f, kTol);
}

// Casts a sphere at places where a rounded shape and a box-like approximation give different
// answers.
TEST(PhysicsSphereCast, SweepsExactlyAgainstCapsulesAndBoxEdges) {
  World world;
  auto* cap = world.createObject("Capsule")->addComponent<CapsuleCollider>();
  cap->transform()->setPosition({0, 0, 5});
  cap->radius = 0.5f;
  cap->height = 2;  // segment from y = -0.5 to 0.5
  RayHit hit;

  // The centre stops where the radii meet: 5 - 0.5 - 0.25 = 4.25. The reported point is on the
  // capsule at z = 4.5, not at the centre of the swept sphere.
  ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.25f, kTol);
  expectNear(hit.point, {0, 0, 4.5f}, kTol, "side point");
  expectNear(hit.normal, {0, 0, -1}, kTol, "side normal");

  // Above the segment's end the sweep meets the rounded cap.
  ASSERT_TRUE(Physics::sphereCast({0, 0.9f, 0}, 0.25f, {0, 0, 1}, hit));
  // The path runs 0.4 above the segment's end at y = 0.5 and the radii add up to 0.75, so contact
  // comes sqrt(0.5625 - 0.16) = 0.634 before z = 5, at about 4.366.
  float dz = std::sqrt(0.75f * 0.75f - 0.4f * 0.4f);
  EXPECT_NEAR(hit.distance, 5 - dz, kTol);
  EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 0.5f, 5)), 0.5f, kTol) << "on the capsule";
  // 1.26 is 0.76 above the segment's end, just 0.01 more than the two radii together.
  EXPECT_FALSE(Physics::sphereCast({0, 1.26f, 0}, 0.25f, {0, 0, 1}, hit)) << "passes over";

  // A box edge rounds the swept volume: no hit where the grown box would have a corner.
  makeBox(world, "Box", {10, 0, 0}, {2, 2, 2});
  // The edge is at x = 9, y = 1 and the path 0.3 above it, so the sphere touches sqrt(0.25 - 0.09)
  // = 0.4 before the edge, at 8.6. A box grown by 0.5 with sharp corners would report 8.5.
  ASSERT_TRUE(Physics::sphereCast({0, 1.3f, 0}, 0.5f, {1, 0, 0}, hit, 20));
  EXPECT_NEAR(hit.distance, 8.6f, kTol);
  expectNear(hit.point, {9, 1, 0}, kTol, "on the top edge");

  auto all = Physics::sphereCastAll({0, 0, 0}, 0.25f, {1, 0, 5}, 30);
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);

  // Starting overlapped: distance 0, point on the collider, normal back along the cast.
  ASSERT_TRUE(Physics::sphereCast({0, 0, 4.3f}, 0.25f, {0, 0, 1}, hit));
  // The centre starts 0.7 from the axis, inside the combined 0.75. The distance has to be exactly
  // 0, not merely close to it.
  EXPECT_EQ(hit.distance, 0);
  expectNear(hit.point, {0, 0, 4.5f}, kTol, "nearest surface point");
  expectNear(hit.normal, {0, 0, -1}, kTol, "start inside normal");
}

// Places one collider of each shape near the origin and changes the radius, the trigger flag and
// the layer mask in turn. FarBox begins at z = 2.5 and must stay out of all the results.
TEST(PhysicsOverlap, SphereFindsTouchingCollidersOfEveryShape) {
  World world;
  SceneObject* near = makeBox(world, "NearBox", {2.4f, 0, 0}, {2, 2, 2});  // face at x = 1.4
  SceneObject* corner = makeBox(world, "Corner", {1.5f, 1.5f, 0}, {1, 1, 1}, {0, 0, 0});
  SceneObject* far = makeBox(world, "FarBox", {0, 0, 3}, {1, 1, 1});
  auto* cap = world.createObject("Capsule")->addComponent<CapsuleCollider>();
  cap->transform()->setPosition({-1.9f, 0, 0});
  cap->direction = 0;  // rounded end toward the centre, at x = -0.9
  // The top of this sphere is at y = -0.7, well within both radii, so the trigger flag alone
  // decides whether it is listed.
  SceneObject* trigger = makeSphere(world, "Trigger", {0, -1.2f, 0}, 0.5f);
  trigger->getComponent<SphereCollider>()->isTrigger = true;

  // Sorts the names so that the checks do not depend on the order in which overlaps are returned.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->sceneObject()->name);
    std::sort(out.begin(), out.end());
    return out;
  };
  // The corner box's nearest corner is at distance sqrt(2) ~ 1.414 from the centre.
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1.41f)),
            (std::vector<std::string>{"Capsule", "NearBox"}));
  // 1.41 and 1.42 lie on either side of sqrt(2). Treating the query sphere as a cube would already
  // find the corner box at 1.41.
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1.42f)),
            (std::vector<std::string>{"Capsule", "Corner", "NearBox"}));
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1.42f, LayerSet::kAll, true)),
            (std::vector<std::string>{"Capsule", "Corner", "NearBox", "Trigger"}));
  near->layer = 5;
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 1.42f, ~LayerSet::bit(5))),
            (std::vector<std::string>{"Capsule", "Corner"}));
  (void)corner;
  (void)far;
}

// ---------------------------------------------------------------- contacts

TEST(PhysicsTriggers, KinematicBodyEntersStaysAndExits) {
  World world;
  SceneObject* zone = makeBox(world, "Zone", {0, 0, 0}, {2, 2, 2});
  zone->getComponent<BoxCollider>()->isTrigger = true;
  auto* zoneLog = zone->addComponent<ContactLog>();
  SceneObject* body = makeSphere(world, "Body", {-3, 0, 0}, 0.25f);
  // Kinematic, so gravity leaves it alone and it moves just where the loop puts it.
  body->addComponent<Rigidbody>()->isKinematic = true;
  auto* bodyLog = body->addComponent<ContactLog>();

  // Inside while |x| <= 1.25: positions -1 .. 1 in steps of 0.5 (frames 5 to 9).
  for (int k = 0; k < 14; ++k) {
    // Step k is seen in frame k + 1. k = 4 gives x = -1 in frame 5, the enter; k = 8 gives x = 1
    // in frame 9, the last stay; k = 9 gives x = 1.5 in frame 10, the exit.
    body->transform().setPosition({-3 + 0.5f * k, 0, 0});
    world.step();
  }
  std::vector<std::string> expected = {"5 enter Body", "6 stay Body", "7 stay Body",
                                       "8 stay Body",  "9 stay Body", "10 exit Body"};
  EXPECT_EQ(zoneLog->events, expected);
  // Both sides of the pair receive the same sequence, each naming the other object.
  ASSERT_EQ(bodyLog->events.size(), expected.size());
  EXPECT_EQ(bodyLog->events.front(), "5 enter Zone");
  EXPECT_EQ(bodyLog->events.back(), "10 exit Zone");
}

// The two boxes share a centre, so they overlap from the first frame, and one is a trigger. With
// no Rigidbody on either side the pair must still raise no event.
TEST(PhysicsTriggers, StaticCollidersWithoutBodiesNeverTouch) {
  World world;
  makeBox(world, "Zone", {0, 0, 0}, {2, 2, 2})->getComponent<BoxCollider>()->isTrigger = true;
  SceneObject* crate = makeBox(world, "Crate", {0, 0, 0}, {1, 1, 1});
  auto* log = crate->addComponent<ContactLog>();
  world.runFrames(3);
  EXPECT_TRUE(log->events.empty());
}

// One way for a body to drop out of a contact while that contact's callback is still running.
struct LeaveCase {
  const char* name;
  std::function<void(World&, SceneObject&)> leave;  // done to the body inside the zone's enter
};

// The zone's enter callback removes the body from play in four ways. In each the zone must see one
// enter matched by one exit in the same frame, and the body's own callback, due after the zone's,
// must be dropped.
TEST(PhysicsTriggers, BodyDestroyedOrHiddenInsideEnterIsSafe) {
  const std::vector<LeaveCase> cases = {
      {"destroyed (end of frame)", [](World& w, SceneObject& g) { w.destroy(&g); }},
      {"destroyed at once", [](World& w, SceneObject& g) { w.destroyImmediate(&g); }},
      {"hidden", [](World&, SceneObject& g) { g.setActive(false); }},
      {"collider disabled",
       [](World&, SceneObject& g) { g.getComponent<SphereCollider>()->setEnabled(false); }},
  };
  for (const LeaveCase& c : cases) {
    World world;
    SceneObject* zone = makeBox(world, "Zone", {0, 0, 0}, {2, 2, 2});
    zone->getComponent<BoxCollider>()->isTrigger = true;
    auto* zoneLog = zone->addComponent<ContactLog>();
    SceneObject* body = makeSphere(world, "Body", {0, 0, 0}, 0.25f);
    body->addComponent<Rigidbody>()->isKinematic = true;
    auto* bodyLog = body->addComponent<ContactLog>();
    // Two cases destroy the body, which leaves the raw pointers `body` and `bodyLog` unusable.
    // After the frames have run, the object is reached through this reference, which then yields
    // null.
    engine::Ref<SceneObject> bodyRef(body);
    // Acts on enter alone, so the exit that follows does not try to remove the body a second time.
    zoneLog->react = [&](const std::string& kind, Collider& other) {
      if (kind == "enter") c.leave(world, *other.sceneObject());
    };
    // Four frames show that no late event follows; the next step is therefore frame 5.
    world.runFrames(4);
    // The zone had the body enter and, as it left, exit; nothing more.
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"1 enter Body", "1 exit Body"})) << c.name;
    if (SceneObject* b = bodyRef.get()) {
      // The zone came first and took the body out before the body's own enter call.
      EXPECT_TRUE(bodyLog->events.empty()) << c.name;
      // Coming back counts as a new entry.
      b->setActive(true);
      // Undoes both the "hidden" and the "collider disabled" case, so one path serves either.
      b->getComponent<SphereCollider>()->setEnabled(true);
      // Without this the zone would throw the body out again as it re-enters, and the last event
      // would be an exit.
      zoneLog->react = nullptr;
      world.step();
      EXPECT_EQ(zoneLog->events.back(), "5 enter Body") << c.name;
    }
  }
}

// The ground's top is at y = 0 (centre -0.5, half height 0.5) and the ball's underside starts at
// 0.5. The ball has to land once and then report unbroken contact, with the normal seen from each
// side.
TEST(PhysicsCollisions, FallingBallReportsPointNormalAndVelocity) {
  World world;
  SceneObject* ground = makeBox(world, "Ground", {0, -0.5f, 0}, {10, 1, 10});
  auto* groundLog = ground->addComponent<ContactLog>();
  SceneObject* ball = makeSphere(world, "Ball", {1, 1, 2}, 0.5f);
  ball->addComponent<Rigidbody>();
  auto* ballLog = ball->addComponent<ContactLog>();

  world.runFrames(90);
  auto hits = only(ballLog->events, "hit");
  ASSERT_EQ(hits.size(), 1u) << "one enter, then it rests in contact";
  EXPECT_TRUE(only(ballLog->events, "leave").empty());
  // Drops the frame number: "90 touch Ground" becomes " touch Ground".
  EXPECT_EQ(ballLog->events.back().substr(ballLog->events.back().find(' ')), " touch Ground");
  ASSERT_EQ(only(groundLog->events, "hit").size(), 1u);

  const engine::Collision& seen = ballLog->lastCollision;
  EXPECT_EQ(seen.sceneObject, ground);
  // The ground has no Rigidbody, so the other side's body is null; callbacks must check it before
  // use.
  EXPECT_EQ(seen.rigidbody, nullptr);
  expectNear(seen.normal, {0, 1, 0}, kTol, "ball normal points away from the ground");
  expectNear(seen.point, {1, 0, 2}, 0.02f, "contact point under the ball");
  // The same contact seen from the other side has its normal reversed.
  expectNear(groundLog->lastCollision.normal, {0, -1, 0}, kTol, "ground side");
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.01f);
}

TEST(PhysicsCollisions, ImpactVelocityIsReportedOnEnter) {
  World world;
  makeBox(world, "Ground", {0, -0.5f, 0}, {10, 1, 10});
  SceneObject* ball = makeSphere(world, "Ball", {0, 0.6f, 0}, 0.5f);
  auto* rb = ball->addComponent<Rigidbody>();
  // The underside is 0.1 above the ground, so at speed 5 the ball lands after 0.02 s.
  rb->velocity = {0, -5, 0};
  // Without gravity the speed is still 5 on impact. The relative velocity is the other object's
  // minus this one's: 0 - (-5) = +5.
  rb->useGravity = false;
  auto* log = ball->addComponent<ContactLog>();
  world.runFrames(3);
  ASSERT_EQ(only(log->events, "hit").size(), 1u);
  // Seen from the ball, the ground comes up at the speed of the fall.
  EXPECT_NEAR(log->firstHit.relativeVelocity.y, 5.0f, 0.2f);
  EXPECT_NEAR(log->lastCollision.relativeVelocity.y, 0.0f, 0.2f) << "at rest";
}

// The Rigidbody is on the parent and the collider on its child. Contacts have to reach both
// objects, and the whole assembly has to rest on the child's shape.
TEST(PhysicsCollisions, BodyObjectHearsOfItsChildColliders) {
  World world;
  makeBox(world, "Ground", {0, -0.5f, 0}, {10, 1, 10});
  SceneObject* root = world.createObject("Crate");
  root->transform().setPosition({0, 1, 0});
  root->addComponent<Rigidbody>();
  auto* rootLog = root->addComponent<ContactLog>();
  SceneObject* part = world.createObject("Part", &root->transform());
  part->transform().setLocalPosition({0, -0.5f, 0});
  part->addComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  auto* partLog = part->addComponent<ContactLog>();

  world.runFrames(60);
  EXPECT_EQ(only(rootLog->events, "hit").size(), 1u);
  EXPECT_EQ(only(partLog->events, "hit").size(), 1u);
  EXPECT_EQ(rootLog->lastCollision.thisCollider, part->getComponent<BoxCollider>());
  // The part's half height puts its centre at 0.25 when it rests, and the root sits 0.5 above
  // that.
  EXPECT_NEAR(root->transform().position().y, 0.75f, 0.01f) << "the part rests on the ground";
  RayHit hit;
  ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit));
  // sceneObject names the collider's own object, while transform belongs to the body that carries
  // it; the two differ for a child collider.
  EXPECT_EQ(hit.sceneObject, part);
  EXPECT_EQ(hit.transform, &root->transform()) << "the body's transform";
}

// ---------------------------------------------------------------- bodies

struct RestCase {
  const char* name;
  std::function<void(SceneObject&)> shape;
  float restHeight;  // of the object's centre above the ground
};

// Throws one body of each shape and waits for it to settle. The expected heights are half the
// vertical extent: 0.6 / 2 = 0.3 for the box, 1 / 2 = 0.5 for the upright capsule, and the radius
// 0.2 for the lying one. They hold as long as a body lands without tipping over.
TEST(PhysicsBodies, ThrownBodiesLandAndRestOnGround) {
  const std::vector<RestCase> cases = {
      {"sphere", [](SceneObject& g) { g.addComponent<SphereCollider>()->radius = 0.25f; }, 0.25f},
      {"box",
       [](SceneObject& g) {
         g.addComponent<BoxCollider>()->size = {0.4f, 0.6f, 0.4f};
       },
       0.3f},
      {"upright capsule",
       [](SceneObject& g) {
         auto* c = g.addComponent<CapsuleCollider>();
         c->radius = 0.2f;
         c->height = 1;
       },
       0.5f},
      {"capsule on its side",
       [](SceneObject& g) {
         auto* c = g.addComponent<CapsuleCollider>();
         c->radius = 0.2f;
         c->height = 1;
         c->direction = 2;
       },
       0.2f},
  };
  for (const RestCase& c : cases) {
    World world;
    // Forty units wide, so a thrown body comes to rest before it can reach an edge.
    makeBox(world, "Ground", {0, -0.5f, 0}, {40, 1, 40});
    SceneObject* g = world.createObject("Grenade");
    g->transform().setPosition({0, 1.5f, 0});
    c.shape(*g);
    auto* rb = g->addComponent<Rigidbody>();
    rb->mass = 0.5f;
    // With mass 0.5 the impulse gives a velocity of (3, 4, 0). It shows at once, before any step.
    rb->addForce({1.5f, 2, 0}, engine::ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity.x, 3, kTol) << "impulse divides by mass";
    world.runFor(4);
    glm::vec3 p = g->transform().position();
    EXPECT_NEAR(p.y, c.restHeight, 0.01f) << c.name;
    EXPECT_GT(p.x, 1.0f) << c.name << ": travelled forward";
    EXPECT_LT(glm::length(rb->velocity), 0.2f) << c.name << ": at rest";
  }
}

// Applies the same push of 10 in the four modes and reads the velocity right after the call and
// again after one step. Force and Acceleration wait for the step; Impulse and VelocityChange act
// immediately.
TEST(PhysicsBodies, ForceModesChangeVelocityAsDocumented) {
  World world;
  SceneObject* g = world.createObject("Body");
  auto* rb = g->addComponent<Rigidbody>();
  rb->mass = 2;
  rb->useGravity = false;
  // Taken from the world, so the expected values follow its frame step.
  const float dt = static_cast<float>(world.frameStep());
  // With mass 2, Force ends at 10 / 2 * dt and Acceleration at 10 * dt, while Impulse gives 10 / 2
  // = 5 and VelocityChange the full 10.
  struct Mode {
    engine::ForceMode mode;
    float afterCall, afterStep;
  };
  for (Mode m :
       {Mode{engine::ForceMode::Force, 0, 10 / 2.0f * dt},
        Mode{engine::ForceMode::Acceleration, 0, 10 * dt}, Mode{engine::ForceMode::Impulse, 5, 5},
        Mode{engine::ForceMode::VelocityChange, 10, 10}}) {
    // Starts each mode from rest. A force must also be used up by its step: Acceleration follows
    // Force and expects its own share alone.
    rb->velocity = {0, 0, 0};
    rb->addForce({10, 0, 0}, m.mode);
    EXPECT_NEAR(rb->velocity.x, m.afterCall, 1e-5f);
    world.step();
    EXPECT_NEAR(rb->velocity.x, m.afterStep, 1e-5f);
  }
  rb->isKinematic = true;
  rb->velocity = {0, 0, 0};
  rb->addForce({10, 0, 0}, engine::ForceMode::Impulse);
  EXPECT_EQ(rb->velocity.x, 0) << "kinematic bodies ignore forces";
}

// The floor is 0.1 thick with its top at y = 0. At speed 120 the ball crosses that depth in less
// than a millisecond, so checking overlaps at the end of a step could miss it; it must end resting
// at its radius, 0.1.
TEST(PhysicsBodies, FastBodyDoesNotTunnelThroughThinFloor) {
  World world;
  makeBox(world, "Floor", {0, -0.05f, 0}, {10, 0.1f, 10});
  SceneObject* g = makeSphere(world, "Bullet", {0, 3, 0}, 0.1f);
  g->addComponent<Rigidbody>()->velocity = {0, -120, 0};
  world.runFrames(30);
  EXPECT_NEAR(g->transform().position().y, 0.1f, 0.01f);
}

// An impact at 6 with bounciness 0.5 has to leave 3 upwards. Gravity is off so that it changes
// neither the impact nor the rebound.
TEST(PhysicsBodies, BouncinessReturnsPartOfTheImpact) {
  World world;
  makeBox(world, "Ground", {0, -0.5f, 0}, {10, 1, 10});
  SceneObject* g = makeSphere(world, "Ball", {0, 0.55f, 0}, 0.5f);
  auto* rb = g->addComponent<Rigidbody>();
  rb->velocity = {0, -6, 0};
  rb->bounciness = 0.5f;
  rb->useGravity = false;
  world.runFrames(3);
  EXPECT_NEAR(rb->velocity.y, 3, 0.05f);
}

// ---------------------------------------------------------------- character controller

class PhysicsController : public ::testing::Test {
 protected:
  // Declared ahead of the two pointers that SetUp fills with objects made in this world; gtest
  // builds a new fixture, and so a new world, for each test.
  World world;
  SceneObject* player = nullptr;
  CharacterController* cc = nullptr;

  // The controller keeps its default size, which the tests take as radius 0.5 with the centre 1
  // above the feet. Starting at y = 1.3 leaves the feet 0.3 above the ground, so a test begins in
  // the air and has to move down first.
  void SetUp() override {
    makeBox(world, "Ground", {0, -0.5f, 0}, {20, 1, 20});
    makeBox(world, "Wall", {2, 1, 0}, {1, 2, 4});  // face at x = 1.5
    player = world.createObject("Player");
    player->transform().setPosition({0, 1.3f, 0});
    cc = player->addComponent<CharacterController>();
  }
  glm::vec3 pos() const { return player->transform().position(); }
};

TEST_F(PhysicsController, LandsOnGroundAndIsGrounded) {
  EXPECT_FALSE(cc->isGrounded());
  // Asks for a drop of 1 but only 0.3 is free, so the move ends at y = 1.0. The return value is a
  // set of bits, hence the mask.
  int flags = cc->move({0, -1, 0});
  EXPECT_NE(flags & CharacterController::kCollidedBelow, 0);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(pos().y, 1.0f, 0.005f);
  cc->move({0.05f, 0, 0});
  EXPECT_TRUE(cc->isGrounded()) << "standing on the ground without pressing into it";
  cc->move({0, 2, 0});
  EXPECT_FALSE(cc->isGrounded());
}

TEST_F(PhysicsController, IsBlockedByWallAndSlidesAlongIt) {
  cc->move({0, -1, 0});
  // Asks for 3 units towards the wall where 1 is free. The small downward part presses into the
  // ground on each move and must not change the height.
  for (int i = 0; i < 30; ++i) cc->move({0.1f, -0.05f, 0});
  EXPECT_NEAR(pos().x, 1.0f, 0.005f) << "radius 0.5 against the face at 1.5";
  EXPECT_NEAR(pos().y, 1.0f, 0.005f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NE(cc->collisionFlags() & CharacterController::kCollidedSides, 0);
  // Ten diagonal moves lose their x part to the wall and keep all of z: 10 * 0.1 = 1. The wall
  // extends to z = 2, so it is in the way throughout.
  for (int i = 0; i < 10; ++i) cc->move({0.1f, -0.05f, 0.1f});
  EXPECT_NEAR(pos().x, 1.0f, 0.005f);
  EXPECT_NEAR(pos().z, 1.0f, 0.01f) << "slides along the wall";
  world.step();  // move() measures velocity over the frame's game time
  cc->move({0.1f, -0.05f, 0.1f});
  // Velocity comes from the distance really covered, so the blocked x part counts as 0 although
  // 0.1 was asked for.
  EXPECT_NEAR(cc->velocity().z, 0.1f / static_cast<float>(world.deltaTime()), 0.01f);
  EXPECT_NEAR(cc->velocity().x, 0, 0.01f);
}

// The player has no Rigidbody, yet the zone must notice it. The zone spans z from -4 to -2, out of
// reach at the start, so frame 1 stays silent. The move to z = -2.5 raises its event in the
// following step, frame 2.
TEST_F(PhysicsController, CountsAsBodyForTriggers) {
  SceneObject* zone = makeBox(world, "Zone", {0, 1, -3}, {2, 2, 2});
  zone->getComponent<BoxCollider>()->isTrigger = true;
  auto* log = zone->addComponent<ContactLog>();
  cc->move({0, -1, 0});
  world.step();
  EXPECT_TRUE(log->events.empty());
  cc->move({0, 0, -2.5f});
  EXPECT_NEAR(pos().z, -2.5f, 1e-3f) << "triggers do not block";
  world.step();
  EXPECT_EQ(log->events, (std::vector<std::string>{"2 enter Player"}));
}
