// Copying a template of 50 objects carrying 100 components (fields copied, references inside
// the hierarchy remapped, creation and enabled calls delivered), and destroying such a copy.
#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"

namespace {

constexpr int kBranches = 7;                                   // children of the root
constexpr int kLeaves = 6;                                     // children of each branch
constexpr int kObjects = 1 + kBranches + kBranches * kLeaves;  // 50
constexpr int kComponents = 2 * kObjects;                      // 100, transforms aside

// A behaviour with plain fields and two references that point inside the hierarchy.
class BenchPart : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<BenchPart>& t) {
    t.field("Health", &BenchPart::health)
        .field("Speed", &BenchPart::speed)
        .field("Label", &BenchPart::label)
        .field("Root", &BenchPart::root)
        .field("Parent", &BenchPart::parent);
  }
  int health = 0;
  float speed = 0;
  std::string label;
  engine::Ref<engine::SceneObject> root;
  engine::Ref<BenchPart> parent;
};

// A plain component: what the object looks like.
class BenchVisual : public engine::Component {
 public:
  static void describe(engine::TypeInfo<BenchVisual>& t) {
    t.field("Shape", &BenchVisual::shape)
        .field("Size", &BenchVisual::size)
        .field("Tint", &BenchVisual::tint);
  }
  std::string shape = "Cube";
  glm::vec3 size{1, 1, 1};
  engine::Color tint;
};

BenchPart* addPart(engine::SceneObject& g, engine::SceneObject& root, BenchPart* parent, int n) {
  auto* part = g.addComponent<BenchPart>();
  part->health = 100 + n;
  part->speed = 1.5f * static_cast<float>(n);
  part->label = "part " + std::to_string(n);
  part->root = engine::Ref<engine::SceneObject>(&root);
  part->parent = engine::Ref<BenchPart>(parent);
  auto* visual = g.addComponent<BenchVisual>();
  visual->size = {1, static_cast<float>(n), 1};
  return part;
}

// A world holding the template under an inactive "Templates" holder, as scenes keep them.
struct TemplateWorld {
  engine::World world;
  engine::SceneObject* original = nullptr;

  TemplateWorld() {
    engine::SceneObject* holder = world.createObject("Templates");
    holder->setActive(false);
    original = world.createObject("Squad", &holder->transform());
    int n = 0;
    BenchPart* rootPart = addPart(*original, *original, nullptr, n++);
    for (int b = 0; b < kBranches; ++b) {
      engine::SceneObject* branch =
          world.createObject("Branch " + std::to_string(b), &original->transform());
      BenchPart* branchPart = addPart(*branch, *original, rootPart, n++);
      for (int l = 0; l < kLeaves; ++l) {
        engine::SceneObject* leaf =
            world.createObject("Leaf " + std::to_string(l), &branch->transform());
        addPart(*leaf, *original, branchPart, n++);
      }
    }
    world.step();
  }

  // True when the copy's references point into the copy, not into the template.
  static bool remapped(const engine::SceneObject& copy) {
    const engine::Transform* leaf = copy.transform().child(0)->child(0);
    const auto* part = leaf->sceneObject()->getComponent<BenchPart>();
    return part && part->root.get() == &copy &&
           part->parent.get() ==
               copy.transform().child(0)->sceneObject()->getComponent<BenchPart>();
  }
};

void reportObjects(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kObjects);
  state.counters["objects"] = kObjects;
  state.counters["components"] = kComponents;
}

void BM_TemplateCopy(benchmark::State& state) {
  TemplateWorld w;
  const std::size_t before = w.world.objectCount();
  for (auto _ : state) {
    engine::SceneObject* copy = w.world.instantiate(*w.original);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    if (!TemplateWorld::remapped(*copy)) state.SkipWithError("references were not remapped");
    w.world.destroy(copy);
    w.world.step();
    state.ResumeTiming();
  }
  if (w.world.objectCount() != before) state.SkipWithError("copies were left behind");
  reportObjects(state);
}
BENCHMARK(BM_TemplateCopy);

// Destroying a started copy: the request and the end of the frame that carries it out.
void BM_TemplateDestroy(benchmark::State& state) {
  TemplateWorld w;
  const std::size_t before = w.world.objectCount();
  for (auto _ : state) {
    state.PauseTiming();
    engine::SceneObject* copy = w.world.instantiate(*w.original);
    w.world.step();
    state.ResumeTiming();
    w.world.destroy(copy);
    w.world.step();
  }
  if (w.world.objectCount() != before) state.SkipWithError("copies were left behind");
  reportObjects(state);
}
BENCHMARK(BM_TemplateDestroy);

}  // namespace

KORVANE_REGISTER(BenchPart);
KORVANE_REGISTER(BenchVisual);
