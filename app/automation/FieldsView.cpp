#include "app/automation/FieldsView.h"

#include <nlohmann/json.hpp>

#include "app/automation/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Text.h"

namespace app::automation {
namespace {

using Json = nlohmann::ordered_json;

Json referenceJson(const engine::Object* target) {
  if (!target) return nullptr;
  if (auto* g = dynamic_cast<const engine::SceneObject*>(target)) return objectPath(*g);
  auto* c = dynamic_cast<const engine::Component*>(target);
  if (!c || !c->sceneObject()) return nullptr;
  if (auto* text = dynamic_cast<const engine::ui::Text*>(c))
    return Json{{"path", objectPath(*c->sceneObject())}, {"text", text->text}};
  return objectPath(*c->sceneObject());
}

// Replaces the references inside `value` (the field's JSON as the scene dump writes it) by
// their inspect form, walking the field's storage alongside.
void rewriteReferences(const engine::FieldType& type, void* storage, Json& value) {
  switch (type.kind) {
    case engine::FieldKind::ObjectRef:
    case engine::FieldKind::ComponentRef:
      value = referenceJson(type.getRef(storage));
      break;
    case engine::FieldKind::List: {
      if (!value.is_array()) break;
      std::size_t n = std::min(type.size(storage), value.size());
      for (std::size_t i = 0; i < n; ++i)
        rewriteReferences(*type.element, type.at(storage, i), value[i]);
      break;
    }
    case engine::FieldKind::Record: {
      if (!value.is_object()) break;
      for (const engine::FieldInfo& f : type.record()->fields)
        if (auto it = value.find(f.name); it != value.end())
          rewriteReferences(*f.type, f.address(storage), *it);
      break;
    }
    default:
      break;
  }
}

}  // namespace

std::string inspectJson(const engine::Component& component) {
  Json fields = Json::parse(engine::fieldsJson(component));
  const engine::TypeDescription* d = component.description();
  bool isTransform = component.sceneObject() && &component.sceneObject()->transform() == &component;
  if (d && !isTransform && fields.is_object()) {
    // Fields are only read here; the storage is walked through the same accessors.
    void* self = d->self(const_cast<engine::Component*>(&component));
    for (const engine::FieldInfo& f : d->fields)
      if (auto it = fields.find(f.name); it != fields.end())
        rewriteReferences(*f.type, f.address(self), *it);
  }
  // Whether the component runs: its own switch and its object's, ahead of the fields.
  Json out{{"enabled", component.isEnabled()}};
  if (const engine::SceneObject* g = component.sceneObject()) out["active"] = g->activeSelf();
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it)
      if (!out.contains(it.key())) out[it.key()] = *it;
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace app::automation
