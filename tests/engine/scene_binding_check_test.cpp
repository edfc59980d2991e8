// The validator follows widget bindings to the operations they call.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TempFolder.h"

namespace {

// Offers one operation without a parameter and one taking an int, so a binding can be tried both
// with and without the argument it needs.
class BindingCheckTarget : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<BindingCheckTarget>& t) {
    t.operation("Pause", &BindingCheckTarget::Pause).operation("Pick", &BindingCheckTarget::Pick);
  }
  void Pause() {}
  void Pick(int) {}
};
KORVANE_REGISTER(BindingCheckTarget)

std::string writeScene(const korvane_test::TempFolder& folder, const std::string& onClick) {
  std::string path = folder.file("binding_check.json");
  // The given binding becomes the only element of onClick, hence the index [0] in the expected
  // messages. The button has no id and is reported by its path, while the manager can be targeted
  // because it has one.
  std::ofstream(path) << R"({"name": "b", "objects": [
    {"id": "mgr", "name": "Manager", "components": [{"type": "BindingCheckTarget"}]},
    {"name": "Button", "components": [{"type": "Button", "onClick": [)" +
                             onClick + R"(]}]}]})";
  return path;
}

TEST(SceneBindingCheck, ReportsBindingsThatCannotReachTheirOperation) {
  struct Case {
    const char* binding;
    const char* expected;  // empty: no problem
  };
  // Without "component" the operation is looked for on the target's components. Naming one narrows
  // the search: Pause exists on /Manager but not on its Text, and the message then ends in
  // "/Manager:Text". "SceneObject" reaches the object's own operations.
  const Case cases[] = {
      {R"({"target": "mgr", "operation": "Pause"})", ""},
      {R"({"target": "mgr", "operation": "Pick", "argument": 2})", ""},
      {R"({"target": "mgr", "component": "SceneObject", "operation": "SetShown", "argument": false})",
       ""},
      {R"({"target": "mgr", "operation": "Resume"})",
       "/Button: Button.onClick[0]: no operation Resume on /Manager"},
      {R"({"target": "mgr", "component": "Text", "operation": "Pause"})",
       "/Button: Button.onClick[0]: no operation Pause on /Manager:Text"},
      {R"({"target": "mgr", "operation": "Pick"})",
       "/Button: Button.onClick[0]: operation Pick needs an argument"},
      {R"({"target": "nowhere", "operation": "Pause"})",
       "/Button: Button.onClick[0].target: no object with id \"nowhere\""},
  };
  korvane_test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    std::string path = writeScene(folder, c.binding);
    engine::SceneReport report;
    bool ok = engine::checkSceneFile(path, report);
    // A good binding needs both a true result and an empty report.
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(report.problems.empty());
    } else {
      EXPECT_FALSE(ok);
      // Stops here on a wrong count, since the next line indexes the list.
      ASSERT_EQ(report.problems.size(), 1u);
      EXPECT_EQ(report.problems[0], path + ": " + c.expected);
    }
  }
}

}  // namespace
