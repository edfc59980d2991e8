// What the frame draws does not grow with what the camera cannot see: props behind it, far
// off to its sides, above it or past its far plane add no primitive and no shadow, so the
// renderer's draw calls stay the same; a prop that reaches into the view by its size is kept.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Visual.h"

namespace {

struct Drawn {
  std::size_t meshes, blobs;
  bool operator==(const Drawn&) const = default;
};

class Culling : public testing::Test {
 protected:
  Culling() {
    // At the origin, looking along +z (60 degrees high, 1000 m deep).
    world.createObject("Camera")->addComponent<engine::Camera>();
    // What stands in view: a crate, a capsule soldier, a ground plane under everything.
    prop("crate", {0, 0, 10});
    prop("capsule", {3, 0, 20}, {0.5f, 1.8f, 0.5f});
    prop("plane", {0, -1, 50}, {200, 1, 200});
  }
  void prop(const std::string& shape, glm::vec3 at, glm::vec3 size = {1, 1, 1}) {
    engine::SceneObject* g = world.createObject(shape);
    g->transform().setPosition(at);
    auto* v = g->addComponent<engine::Visual>();
    v->shape = shape;
    v->size = size;
  }
  Drawn drawn() {
    world.step();
    const engine::render::Frame f = engine::render::FrameBuilder{}.build(world, {1280, 720});
    EXPECT_TRUE(f.hasCamera);
    return {f.meshes.size(), f.blobs.size()};
  }
  engine::World world;
};

TEST_F(Culling, PropsOutOfViewAddNothingToDraw) {
  const Drawn inView = drawn();
  ASSERT_GT(inView.meshes, 3u);
  ASSERT_EQ(inView.blobs, 1u);  // the crate's shadow
  // A whole field of props where the camera does not look: 400 of each kind.
  for (int i = 0; i < 100; ++i) {
    const float row = float(i % 10) * 4, column = float(i / 10) * 4;
    for (const char* shape : {"crate", "barrel", "box", "capsule"}) {
      prop(shape, {row - 20, 0, -5 - column});     // behind
      prop(shape, {-300 - row, 0, 40 + column});   // far to the left
      prop(shape, {300 + row, 0, 40 + column});    // far to the right
      prop(shape, {row - 20, 600 + column, 100});  // high above
    }
  }
  prop("tree", {0, 0, 1500});  // past the far plane
  EXPECT_EQ(drawn(), inView);
}

TEST_F(Culling, APropReachingIntoTheViewIsDrawn) {
  const Drawn inView = drawn();
  // Its centre is behind the camera, but it is 30 m long.
  prop("box", {0, 0, -4}, {2, 2, 30});
  EXPECT_EQ(drawn().meshes, inView.meshes + 1);
}

}  // namespace
