// The validator reports the references a component requires and the scene leaves empty.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TempFolder.h"

namespace {

class ReferenceCheckPanel : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<ReferenceCheckPanel>& t) {
    // required() applies to the field added just before it in the chain. Panel and Rows are marked
    // and Extra is not, so a null Extra goes unreported.
    t.field("Panel", &ReferenceCheckPanel::Panel)
        .required()
        .field("Rows", &ReferenceCheckPanel::Rows)
        .required()
        .field("Extra", &ReferenceCheckPanel::Extra);
  }
  engine::Ref<engine::SceneObject> Panel;
  std::vector<engine::Ref<engine::SceneObject>> Rows;
  engine::Ref<engine::SceneObject> Extra;  // optional
};
KORVANE_REGISTER(ReferenceCheckPanel)

// A component a type derives from keeps its required fields in the derived description.
class ReferenceCheckDerived : public ReferenceCheckPanel {
 public:
  static void describe(engine::TypeInfo<ReferenceCheckDerived>& t) {
    t.base<ReferenceCheckPanel>();
  }
};
KORVANE_REGISTER(ReferenceCheckDerived)

TEST(SceneReferenceCheck, ReportsEmptyRequiredReferencesWrittenAsNullOrLeftOut) {
  struct Case {
    const char* type;
    const char* fields;
    // Problem lines without the scene file's path, which is put in front just before comparing. An
    // empty list means the check must succeed.
    std::vector<std::string> expected;
  };
  const std::string panel = "/Menu/Owner: ReferenceCheckPanel.";
  // A null and a field left out both count as empty, as the second and third cases show. In a list
  // it is the elements that are checked, so [] gives no problem while ["p", null, "p"] gives one
  // for Rows[1]. A derived component is reported under its own type name, even for inherited
  // fields.
  const Case cases[] = {
      {"ReferenceCheckPanel", R"("Panel": "p", "Rows": ["p", "p"], "Extra": null)", {}},
      {"ReferenceCheckPanel",
       R"("Panel": null, "Rows": ["p"])",
       {panel + "Panel: required reference is empty"}},
      {"ReferenceCheckPanel", R"("Rows": [])", {panel + "Panel: required reference is empty"}},
      {"ReferenceCheckPanel",
       R"("Panel": "p", "Rows": ["p", null, "p"])",
       {panel + "Rows[1]: required reference is empty"}},
      {"ReferenceCheckDerived",
       R"("Rows": [null])",
       {"/Menu/Owner: ReferenceCheckDerived.Panel: required reference is empty",
        "/Menu/Owner: ReferenceCheckDerived.Rows[0]: required reference is empty"}},
  };
  korvane_test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.fields);
    const std::string path = folder.file("reference_check.json");
    // The stream is a temporary that closes at the end of this statement, so the whole file is
    // written out before checkSceneFile reads it. The object with id p is the one the "p"
    // references in the cases point to.
    std::ofstream(path) << R"({"name": "r", "objects": [{"id": "p", "name": "Panel"},
      {"name": "Menu", "children": [{"name": "Owner", "components": [{"type": ")"
                        << c.type << "\", " << c.fields << "}]}]}]}";
    engine::SceneReport report;
    const bool ok = engine::checkSceneFile(path, report);
    EXPECT_EQ(ok, c.expected.empty());
    std::vector<std::string> expected;
    for (const std::string& line : c.expected) expected.push_back(path + ": " + line);
    EXPECT_EQ(report.problems, expected);
  }
}

}  // namespace
