// Every registered component type can be created, and every one of its fields (records and
// lists included) comes back unchanged through a scene file: each field is given a value
// other than its default, the components are written as the scene format writes them, the
// file is loaded into a second world, and the loaded fields are compared with the written
// ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/TempFolder.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::FieldKind;
using engine::FieldType;

constexpr const char* kRootPath = "/Probe";
constexpr const char* kRootId = "probe";

// Gives the value at `storage` something other than its default. References point to the
// probe root (or its transform, for references to any component); references to a given
// component type stay empty.
void change(const FieldType& type, void* storage, engine::SceneObject& root, int depth = 0) {
  switch (type.kind) {
    case FieldKind::Int:
      *static_cast<int*>(storage) += 3;
      break;
    case FieldKind::Float:
      *static_cast<float*>(storage) += 0.5f;
      break;
    case FieldKind::Double:
      *static_cast<double*>(storage) += 0.25;
      break;
    case FieldKind::Bool:
      *static_cast<bool*>(storage) = !*static_cast<bool*>(storage);
      break;
    case FieldKind::String:
      *static_cast<std::string*>(storage) += "~probe";
      break;
    case FieldKind::Vec2:
      *static_cast<glm::vec2*>(storage) += glm::vec2(0.25f, -0.5f);
      break;
    case FieldKind::Vec3:
      *static_cast<glm::vec3*>(storage) += glm::vec3(0.25f, -0.5f, 1.0f);
      break;
    case FieldKind::Quat:
      *static_cast<glm::quat*>(storage) = engine::math::fromEuler({10, 20, 30});
      break;
    case FieldKind::Color:
      *static_cast<engine::Color*>(storage) = engine::Color{0.25f, 0.5f, 0.75f, 0.5f};
      break;
    case FieldKind::Enum:
    case FieldKind::Argument:
      break;  // their ranges are the type's own
    case FieldKind::ObjectRef:
      type.setRef(storage, &root);
      break;
    case FieldKind::ComponentRef:
      if (!type.refType || !type.refType()) type.setRef(storage, &root.transform());
      break;
    case FieldKind::List:
      if (depth > 2) break;  // records that hold lists of themselves
      if (type.size(storage) == 0) type.resize(storage, 2);
      for (std::size_t i = 0; i < type.size(storage); ++i)
        change(*type.element, type.at(storage, i), root, depth + 1);
      break;
    case FieldKind::Record:
      for (const engine::FieldInfo& f : type.record()->fields)
        change(*f.type, f.address(storage), root, depth + 1);
      break;
  }
}

// The scene file form of a written value: references name the probe root by its id.
Json asSceneValue(const Json& written) {
  if (written.is_string()) {
    const std::string s = written.get<std::string>();
    if (s == kRootPath) return kRootId;
    if (s == std::string(kRootPath) + ":Transform") return std::string(kRootId) + ":Transform";
    return written;
  }
  if (written.is_array() || written.is_object()) {
    Json out = written;
    for (auto& v : out) v = asSceneValue(v);
    return out;
  }
  return written;
}

// Equal, numbers within a small tolerance (rotations come back through euler angles).
bool same(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-3;
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!same(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !same(it.value(), b[it.key()])) return false;
    return true;
  }
  return a == b;
}

TEST(RegistryRoundTrip, EveryRegisteredComponentKeepsEveryFieldThroughASceneFile) {
  engine::log::setQuiet(true);
  std::vector<const engine::TypeDescription*> types;
  for (const engine::TypeDescription* d : engine::TypeRegistry::instance().all())
    if (d->isComponent && d->create && d->name != "Transform") types.push_back(d);
  std::sort(types.begin(), types.end(),
            [](const auto* a, const auto* b) { return a->name < b->name; });
  ASSERT_GT(types.size(), 50u) << "the registry lists the game's components";

  // Written: one inactive child of an inactive root per type, so no game code runs.
  Json expected = Json::object();
  Json children = Json::array();
  {
    engine::World source;
    engine::SceneObject* root = source.createObjectInactive("Probe");
    for (const engine::TypeDescription* d : types) {
      SCOPED_TRACE(d->name);
      engine::SceneObject* holder = source.createObjectInactive(d->name, &root->transform());
      engine::Component* c = holder->attach(d->create());
      ASSERT_EQ(c->description(), d) << "created as its own type";
      void* self = d->self(c);
      for (const engine::FieldInfo& f : d->fields) change(*f.type, f.address(self), *root);
      const Json fields = Json::parse(engine::fieldsJson(*c));
      expected[d->name] = fields;
      Json component = Json::object();
      component["type"] = d->name;
      for (auto it = fields.begin(); it != fields.end(); ++it)
        component[it.key()] = asSceneValue(it.value());
      children.push_back(Json{{"name", d->name}, {"components", Json::array({component})}});
    }
  }
  Json scene = {
      {"name", "probe"},
      {"objects",
       Json::array(
           {Json{{"id", kRootId}, {"name", "Probe"}, {"active", false}, {"children", children}}})}};
  korvane_test::TempFolder folder;
  const std::string file = folder.file("probe.json");
  std::ofstream(file) << scene.dump(2);

  // Loaded into a second world: the same fields, and no problem reported.
  engine::World loaded;
  engine::SceneReport report;
  ASSERT_TRUE(engine::loadSceneFile(loaded, file, &report));
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  for (const engine::TypeDescription* d : types) {
    SCOPED_TRACE(d->name);
    engine::SceneObject* holder = loaded.find(std::string(kRootPath) + "/" + d->name);
    ASSERT_NE(holder, nullptr);
    engine::Component* c = holder->getComponent(d->name);
    ASSERT_NE(c, nullptr);
    const Json fields = Json::parse(engine::fieldsJson(*c));
    for (auto it = expected[d->name].begin(); it != expected[d->name].end(); ++it)
      EXPECT_TRUE(fields.contains(it.key()) && same(it.value(), fields[it.key()]))
          << d->name << "." << it.key() << ": wrote " << it.value().dump() << ", read "
          << (fields.contains(it.key()) ? fields[it.key()].dump() : std::string("nothing"));
  }
  engine::log::setQuiet(false);
}

}  // namespace
