// Queries through the broad phase find exactly what testing every collider finds, in the
// same order, while colliders move, turn, change parent, grow, come and go; and the attached
// body follows the hierarchy, not the poses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Collider;
using engine::PhysicsScene;
using engine::RayHit;
using engine::SceneObject;
using engine::World;

// Every collider of the scene tested on its own, nearest first (ties in scene order).
std::vector<Collider*> bruteRay(const PhysicsScene& scene, glm::vec3 origin, glm::vec3 dir,
                                float maxDistance) {
  // Pairs of distance and scene index; the index leads back to the collider after sorting.
  std::vector<std::pair<float, std::size_t>> hits;
  for (std::size_t i = 0; i < scene.colliderCount(); ++i) {
    RayHit h;
    Collider& c = scene.colliderAt(i);
    if (!c.isTrigger && c.raycast(origin, dir, h, maxDistance)) hits.emplace_back(h.distance, i);
  }
  // The comparison looks at distance alone. Hits were gathered in index order and the sort is
  // stable, so equal distances keep scene order; a plain sort could swap them and fail the list
  // comparison.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Collider*> out;
  for (const auto& [d, i] : hits) out.push_back(&scene.colliderAt(i));
  return out;
}

// Keeps only the pointers, so comparing two lists checks which colliders were hit and in what
// order, but not the distances.
std::vector<Collider*> collidersOf(const std::vector<RayHit>& hits) {
  std::vector<Collider*> out;
  for (const RayHit& h : hits) out.push_back(h.collider);
  return out;
}

TEST(PhysicsBroadPhase, QueriesFindWhatTestingEveryColliderFinds) {
  World world;
  PhysicsScene& scene = world.system<PhysicsScene>();
  engine::Random random(7);
  // The draws inside a braced list run from left to right, so the values land in the same places
  // with every compiler. Adding or moving a draw shifts all the later ones.
  auto any = [&](float lo, float hi) { return random.range(lo, hi); };
  // A ground, a far wall spanning many columns, and a crowd of small shapes, some nested.
  world.createObject("Ground")->addComponent<engine::BoxCollider>()->size = {120, 0.2f, 120};
  SceneObject* wall = world.createObject("Wall");
  wall->transform().setPosition({0, 2, 50});
  wall->addComponent<engine::BoxCollider>()->size = {200, 4, 1};
  std::vector<SceneObject*> things;
  for (int i = 0; i < 120; ++i) {
    // Every fourth thing hangs under an earlier one, which makes chains: Thing8 is under Thing4,
    // which is under Thing2. Half of i is always already in the list, except for the first thing,
    // which the empty check covers.
    SceneObject* parent = i % 4 == 0 && !things.empty() ? things[std::size_t(i) / 2] : nullptr;
    SceneObject* g =
        world.createObject("Thing" + std::to_string(i), parent ? &parent->transform() : nullptr);
    g->transform().setPosition({any(-40, 40), any(0, 3), any(-40, 40)});
    switch (i % 3) {
      case 0:
        g->addComponent<engine::SphereCollider>()->radius = any(0.2f, 1.5f);
        break;
      case 1:
        g->addComponent<engine::BoxCollider>()->size = {any(0.2f, 3), any(0.2f, 3), any(0.2f, 3)};
        break;
      default:
        g->addComponent<engine::CapsuleCollider>()->height = any(1, 4);
        break;
    }
    things.push_back(g);
  }
  // Sends 40 random queries and compares each with a plain loop over the colliders. It changes
  // nothing in the world, so it can be called after each set of changes.
  auto compareQueries = [&](int round) {
    for (int q = 0; q < 40; ++q) {
      SCOPED_TRACE("round " + std::to_string(round) + ", query " + std::to_string(q));
      const glm::vec3 origin{any(-60, 60), any(0.1f, 4), any(-60, 60)};
      glm::vec3 dir{any(-1, 1), any(-0.3f, 0.3f), any(-1, 1)};
      if (q == 0) dir = {0, -1, 0};  // straight down: one column
      // Every fifth query has no limit, including the straight one down.
      const float range = q % 5 == 0 ? PhysicsScene::kInfinity : any(1, 90);
      const std::vector<Collider*> expected = bruteRay(scene, origin, dir, range);
      EXPECT_EQ(collidersOf(scene.raycastAll(origin, dir, range)), expected);
      RayHit hit;
      const bool hitAny = scene.raycast(origin, dir, hit, range);
      // A miss counts as nullptr on both sides. hit is read only after a success, as it is shared
      // with the filtered query below.
      EXPECT_EQ(hitAny ? hit.collider : nullptr, expected.empty() ? nullptr : expected.front());
      // The nearest taken by a filter is the first taken in the full list.
      auto odd = [](const Collider& c, float) { return c.sceneObject()->name.size() % 2 == 1; };
      Collider* firstOdd = nullptr;
      for (Collider* c : expected)
        if (odd(*c, 0)) {
          firstOdd = c;
          break;
        }
      const bool found = scene.raycastNearest(origin, dir, hit, range, odd);
      EXPECT_EQ(found ? hit.collider : nullptr, firstOdd);
      // Overlaps in scene order.
      const float r = any(0.5f, 12);
      std::vector<Collider*> overlapping;
      const engine::geom::Shape probe = engine::geom::Shape::sphere(origin, r);
      // Gathered in index order without sorting, so overlapSphere has to return scene order for
      // the lists to be equal.
      for (std::size_t i = 0; i < scene.colliderCount(); ++i) {
        engine::geom::ContactInfo info;
        if (engine::geom::contact(scene.colliderAt(i).cachedWorldShape(), probe, 0, info))
          overlapping.push_back(&scene.colliderAt(i));
      }
      EXPECT_EQ(scene.overlapSphere(origin, r), overlapping);
    }
  };
  // The world as built, before any change; whatever these queries leave cached has to give way to
  // the changes below.
  compareQueries(0);
  // Moves, turns, a new parent, a new size, one gone and one hidden: seen at once, with no
  // frame in between.
  for (int round = 1; round <= 3; ++round) {
    // Moving a thing that has children also moves their colliders, although nothing is called on
    // the children.
    for (std::size_t i = 0; i < things.size(); i += 3) {
      things[i]->transform().setPosition({any(-40, 40), any(0, 3), any(-40, 40)});
      things[i]->transform().setEulerAngles({0, any(0, 360), 0});
    }
    things[std::size_t(round)]->transform().setParent(&things[50]->transform());
    things[50]->transform().setPosition({any(-40, 40), 1, any(-40, 40)});
    // The list shrinks each round, so the index meets a box only in round 2, with Thing22; it
    // meets the capsule of Thing11 and the sphere of Thing33 in the other two. size is a plain
    // field, so shapeChanged has to follow the write for the queries to see it without a frame.
    if (auto* box = things[std::size_t(round) * 10 + 1]->getComponent<engine::BoxCollider>()) {
      box->size = {30, 1, 1};
      box->shapeChanged();
    }
    // The things destroyed are Thing9, Thing17 and Thing25. Only even-numbered things and the new
    // parent, Thing50 to Thing52, have children, so no pointer left in the list belongs to a child
    // of a destroyed object. The erase must use the same index before the list is read again.
    world.destroyImmediate(things[std::size_t(round) * 7 + 2]);
    things.erase(things.begin() + round * 7 + 2);
    things[std::size_t(round) * 5]->setActive(false);
    compareQueries(round);
  }
}

TEST(PhysicsBroadPhase, AttachedBodyFollowsTheHierarchyNotThePoses) {
  World world;
  SceneObject* body = world.createObject("Body");
  SceneObject* part = world.createObject("Part", &body->transform());
  auto* collider = part->addComponent<engine::SphereCollider>();
  // Asked once before there is a body, so the next check also shows that an earlier answer of none
  // is not kept.
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  auto* rb = body->addComponent<engine::Rigidbody>();
  EXPECT_EQ(collider->attachedRigidbody(), rb) << "a body added above";
  body->transform().setPosition({3, 0, 0});
  EXPECT_EQ(collider->attachedRigidbody(), rb) << "moving changes nothing";
  part->transform().setParent(nullptr);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "moved out from under the body";
  // Put back under the body first, so that the final nullptr can come only from destroying the
  // component and not from the hierarchy.
  part->transform().setParent(&body->transform());
  world.destroyImmediate(rb);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "the body destroyed";
}

}  // namespace
