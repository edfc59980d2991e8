/*
 * Converts component fields to JSON text and back through the field descriptions, with the
 * transform handled by its fixed keys instead. Reading builds one JSON object for the whole
 * component, and a single field is picked out of that. Setting parses the text, checks the value
 * with no storage, and only then repeats the read with the real address. The public functions
 * catch std::exception and turn it into a plain result, so JSON library errors do not pass to the
 * caller.
 */
#include "engine/scene/ComponentFields.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/FieldJson.h"

namespace engine {
namespace {

using fieldjson::Json;

bool isTransform(const Component& c) {
  return c.sceneObject() && &c.sceneObject()->transform() == &c;
}

// Resolves references at once by object path and keeps the problems for the caller.
class PathSink : public fieldjson::ReadSink {
 public:
  // Keeps references to the world and the finder, so both must outlive the sink.
  PathSink(World& world, const ObjectFinder& find) : world_(world), find_(find) {}
  void problem(const std::string& where, const std::string& message) override {
    if (!errors.empty()) errors += "; ";
    errors += where + ": " + message;
  }
  void reference(const FieldType& type, void* storage, const std::string& text,
                 const std::string& where) override {
    // With null storage the lookup still runs and its errors are kept, which is how references are
    // checked before being set.
    std::string error;
    auto lookup = [this](const std::string& path) {
      return find_ ? find_(path) : world_.find(path);
    };
    if (!fieldjson::resolveReference(type, storage, text, lookup, "path", error))
      problem(where, error);
  }
  std::string errors;

 private:
  World& world_;
  const ObjectFinder& find_;
};

Json fields(const Component& component) {
  if (isTransform(component))
    return fieldjson::writeTransform(static_cast<const Transform&>(component));
  const TypeDescription* d = component.description();
  if (!d) return Json::object();
  // The cast is needed because self takes a non-const pointer; the fields are only read here.
  return fieldjson::writeFields(*d, d->self(const_cast<Component*>(&component)));
}

bool setField(Component& component, const std::string& field, const std::string& text,
              std::string& error, const ObjectFinder& find) {
  if (!component.sceneObject()) {
    error = "the component is not on an object";
    return false;
  }
  Json value;
  int line = 0, column = 0;
  std::string message;
  if (!fieldjson::parse(text, value, line, column, message)) {
    error =
        "invalid JSON at " + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    return false;
  }
  const TypeDescription* d = component.description();
  // A registered field named enabled takes precedence over the built-in switch below. For a
  // transform f stays null, so enabled reaches the switch and other keys go to the transform
  // branch.
  const FieldInfo* f = d && !isTransform(component) ? d->field(field) : nullptr;
  if (!f && field == "enabled") {
    if (!value.is_boolean()) {
      error = "enabled: expected Bool, got " + fieldjson::describe(value);
      return false;
    }
    component.setEnabled(value.get<bool>());
    return true;
  }
  PathSink check(component.world(), find);
  if (isTransform(component)) {
    auto& t = static_cast<Transform&>(component);
    if (!fieldjson::isTransformKey(field)) {
      error = "Transform has no field \"" + field + "\"";
      return false;
    }
    // The null transform makes this a check only.
    fieldjson::readTransformKey(nullptr, field, value, field, check);
    if (!check.errors.empty()) {
      error = check.errors;
      return false;
    }
    PathSink apply(component.world(), find);
    fieldjson::readTransformKey(&t, field, value, field, apply);
    return true;
  }
  if (!f) {
    error = fieldjson::componentTypeName(component) + " has no field \"" + field + "\"";
    return false;
  }
  // Validate first, so that a bad value leaves the field as it was.
  fieldjson::readValue(*f->type, nullptr, value, field, check);
  if (!check.errors.empty()) {
    error = check.errors;
    return false;
  }
  // setRef runs only when there is storage, so a reference it refuses shows up in this pass and
  // not in the check; hence the second look at the errors.
  PathSink apply(component.world(), find);
  fieldjson::readValue(*f->type, f->address(d->self(&component)), value, field, apply);
  if (!apply.errors.empty()) {
    error = apply.errors;
    return false;
  }
  return true;
}

}  // namespace

std::string fieldsJson(const Component& component, int indent) {
  try {
    return fieldjson::toText(fields(component), indent);
  } catch (const std::exception&) {
    return "{}";
  }
}

bool fieldJson(const Component& component, const std::string& field, std::string& json) {
  try {
    Json all = fields(component);
    auto it = all.find(field);
    // enabled is not part of the object unless a component registers a field of that name, so it
    // is answered separately.
    if (it == all.end()) {
      if (field != "enabled") return false;
      json = component.isEnabled() ? "true" : "false";
      return true;
    }
    json = fieldjson::toText(*it);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool setFieldFromJson(Component& component, const std::string& field, const std::string& json,
                      std::string& error, const ObjectFinder& find) {
  try {
    return setField(component, field, json, error, find);
  } catch (const std::exception& e) {
    error = std::string("setting the field failed: ") + e.what();
    return false;
  }
}

}  // namespace engine
