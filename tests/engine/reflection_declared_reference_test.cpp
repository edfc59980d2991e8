// A component whose reference field takes a class that its file only declares: the scene
// loader checks and sets the field, names the target type in its messages, and template
// copies remap it, exactly as for a fully known target. The target types are defined in
// reflection_declared_target.cpp.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TempFolder.h"

class DeclaredTarget;
bool refersToTargetOn(const engine::Ref<DeclaredTarget>& ref, const engine::SceneObject& object);

namespace {

class DeclaredHolder : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<DeclaredHolder>& t) {
    t.field("Target", &DeclaredHolder::Target).field("Targets", &DeclaredHolder::Targets);
  }
  engine::Ref<DeclaredTarget> Target;
  std::vector<engine::Ref<DeclaredTarget>> Targets;
};

class DeclaredOther : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<DeclaredOther>&) {}
};

}  // namespace

KORVANE_REGISTER(DeclaredHolder)
KORVANE_REGISTER(DeclaredOther)

namespace {

// Objects "t" (the target), "d" (a derived target) and "o" (another component), and a holder
// whose Target field is written as `target`.
std::string sceneWith(const std::string& target) {
  return R"({"name": "r", "objects": [
    {"id": "t", "name": "T", "components": [{"type": "DeclaredTarget"}]},
    {"id": "d", "name": "D", "components": [{"type": "DerivedDeclaredTarget"}]},
    {"id": "o", "name": "O", "components": [{"type": "DeclaredOther"}]},
    {"name": "Holder", "components": [{"type": "DeclaredHolder", "Target": )" +
         target + R"(, "Targets": ["d", "t"]}]}]})";
}

TEST(DeclaredReference, SceneFieldIsCheckedAndSetThroughTheTargetsDescription) {
  struct Case {
    const char* target;
    const char* refersTo;  // object path, or nullptr for an empty reference
    std::string problem;   // the one problem reported, or empty
  };
  const Case cases[] = {
      {R"("t")", "/T", ""},
      {R"("d")", "/D", ""},
      {R"("d:DerivedDeclaredTarget")", "/D", ""},
      {"null", nullptr, ""},
      {R"("o")", nullptr,
       "/Holder: DeclaredHolder.Target: object \"o\" (/O) has no DeclaredTarget"},
      {R"("o:DeclaredOther")", nullptr,
       "/Holder: DeclaredHolder.Target: DeclaredOther does not fit a reference to "
       "DeclaredTarget"},
  };
  korvane_test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string path = folder.file("declared.json");
    std::ofstream(path) << sceneWith(c.target);
    engine::World world;
    engine::SceneReport report;
    ASSERT_TRUE(engine::loadSceneFile(world, path, &report));
    std::vector<std::string> expected;
    if (!c.problem.empty()) expected.push_back(path + ": " + c.problem);
    EXPECT_EQ(report.problems, expected);
    const auto* holder = world.find("/Holder")->getComponent<DeclaredHolder>();
    ASSERT_NE(holder, nullptr);
    if (c.refersTo) {
      EXPECT_TRUE(refersToTargetOn(holder->Target, *world.find(c.refersTo)));
    } else {
      EXPECT_EQ(holder->Target.object(), nullptr);
    }
    ASSERT_EQ(holder->Targets.size(), 2u);
    EXPECT_TRUE(refersToTargetOn(holder->Targets[0], *world.find("/D")));
    EXPECT_TRUE(refersToTargetOn(holder->Targets[1], *world.find("/T")));
  }
}

TEST(DeclaredReference, TemplateCopyPointsAtItsOwnTarget) {
  korvane_test::TempFolder folder;
  const std::string path = folder.file("declared_template.json");
  std::ofstream(path) << R"({"name": "r", "objects": [{"name": "Unit", "children": [
    {"id": "d", "name": "D", "components": [{"type": "DerivedDeclaredTarget"}]},
    {"name": "Holder", "components": [{"type": "DeclaredHolder", "Target": "d"}]}]}]})";
  engine::World world;
  engine::SceneReport report;
  ASSERT_TRUE(engine::loadSceneFile(world, path, &report));
  EXPECT_TRUE(report.ok());
  engine::SceneObject* copy = world.instantiate(*world.find("/Unit"));
  ASSERT_NE(copy, nullptr);
  const engine::Transform* holder = copy->transform().find("Holder");
  const engine::Transform* target = copy->transform().find("D");
  ASSERT_TRUE(holder && target);
  EXPECT_TRUE(refersToTargetOn(holder->sceneObject()->getComponent<DeclaredHolder>()->Target,
                               *target->sceneObject()));
}

TEST(DeclaredReference, EveryDescribedComponentReferenceTakesADescribedComponent) {
  // A reference to a type nothing describes would take any component; the whole registry
  // is checked, so that every game and kit field is covered.
  std::vector<std::string> faults;
  for (const engine::TypeDescription* d : engine::TypeRegistry::instance().all()) {
    for (const engine::FieldInfo& f : d->fields) {
      const engine::FieldType* type = f.type;
      if (type->kind == engine::FieldKind::List) type = type->element;
      if (type->kind != engine::FieldKind::ComponentRef || !type->refToken) continue;
      const engine::TypeDescription* target =
          engine::TypeRegistry::instance().findByToken(type->refToken);
      if (!target || !target->isComponent || type->refType() != target)
        faults.push_back(d->name + "." + f.name);
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
