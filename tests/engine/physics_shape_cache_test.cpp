// Queries keep world shapes between calls; every change that moves a shape must show at once.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

// The ray runs along z from -10 to 90, so with y at 0 only the x extent of the box decides the
// result.
bool hitsAt(float x) {
  engine::RayHit hit;
  return engine::Physics::raycast({x, 0, -10}, {0, 0, 1}, hit, 100.0f);
}

TEST(PhysicsShapeCache, EveryChangeToTheShapeOrItsTransformChainIsSeen) {
  engine::World world;
  engine::SceneObject* parent = world.createObject("Parent");
  engine::SceneObject* box = world.createObject("Box", &parent->transform());
  auto* collider = box->addComponent<engine::BoxCollider>();
  // These queries come before any change, so a shape kept from them would be stale in the first
  // step.
  ASSERT_TRUE(hitsAt(0));
  ASSERT_FALSE(hitsAt(5));

  struct Step {
    const char* what;
    std::function<void()> change;
    float hitX, missX;
  };
  // The steps build on each other, so their order matters. The centre goes to 5, then 5 - 5 = 0,
  // then -5 + 4 * 5 = 15, and back to 5 when the parent is dropped with the local position kept. A
  // width of 30 then covers -10 to 20, and the centre offset of -15 moves that to -25 to 5.
  const Step steps[] = {
      {"own position",
       [&] {
         box->transform().setLocalPosition({5, 0, 0});
       },
       5, 0},
      {"parent position",
       [&] {
         parent->transform().setPosition({-5, 0, 0});
       },
       0, 5},
      {"parent scale",
       [&] {
         parent->transform().setLocalScale({4, 4, 4});
       },
       15, 0},
      {"reparented", [&] { box->transform().setParent(nullptr, false); }, 5, 15},
      {"size",
       [&] {
         collider->size = {30, 1, 1};
         collider->shapeChanged();
       },
       18, 25},
      {"center",
       [&] {
         collider->center = {-15, 0, 0};
         world.step();  // without shapeChanged, the next frame shows it
       },
       -8, 18},
      {"parent rotation",
       [&] {
         // Back under the parent the box is centred at 5 - 15 = -10; half a turn about y takes
         // that to 10, covering -5 to 25.
         box->transform().setParent(&parent->transform(), false);
         parent->transform().setLocalScale({1, 1, 1});
         parent->transform().setPosition({0, 0, 0});
         parent->transform().setEulerAngles({0, 180, 0});
       },
       8, -8},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_TRUE(hitsAt(s.hitX));
    EXPECT_FALSE(hitsAt(s.missX));
  }
}

}  // namespace
