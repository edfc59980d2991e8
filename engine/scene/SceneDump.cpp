/*
 * Builds a JSON tree by recursion, from the world's roots or from one given object, and turns it
 * into text at the end. Each object writes its own keys, then its components, then its children.
 * Components and objects waiting to be destroyed are left out of these lists, and a skipped object
 * takes its whole subtree with it.
 */
#include "engine/scene/SceneDump.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/FieldJson.h"

namespace engine {
namespace {

using fieldjson::Json;

Json componentJson(const Component& c) {
  Json out = Json::object();
  out["type"] = fieldjson::componentTypeName(c);
  out["enabled"] = c.isEnabled();
  if (const TypeDescription* d = c.description()) {
    // The cast only serves self(); writeFields takes the storage as const.
    Json fields = fieldjson::writeFields(*d, d->self(const_cast<Component*>(&c)));
    // "type" and "enabled" are the entry's own keys, as in scene files.
    for (auto& [key, value] : fields.items())
      if (!out.contains(key)) out[key] = value;
  }
  return out;
}

Json objectJson(const SceneObject& g) {
  Json out = Json::object();
  out["name"] = g.name;
  out["path"] = g.path();
  out["active"] = g.activeSelf();
  out["activeInHierarchy"] = g.activeInHierarchy();
  out["tag"] = g.tag;
  out["layer"] = g.layer;
  out["transform"] = fieldjson::writeTransform(g.transform());
  Json components = Json::array();
  // The transform is skipped here because it already has its own key above.
  for (const auto& c : g.components())
    if (c.get() != &g.transform() && !c->destroyPending()) components.push_back(componentJson(*c));
  out["components"] = std::move(components);
  Json children = Json::array();
  for (const Transform* t : g.transform().children())
    if (!t->sceneObject()->destroyPending()) children.push_back(objectJson(*t->sceneObject()));
  out["children"] = std::move(children);
  return out;
}

}  // namespace

std::string dumpObjectTree(const World& world, int indent) {
  try {
    Json out = Json::object();
    out["scene"] = world.sceneName();
    Json objects = Json::array();
    for (const SceneObject* g : world.roots())
      if (!g->destroyPending()) objects.push_back(objectJson(*g));
    out["objects"] = std::move(objects);
    return fieldjson::toText(out, indent);
  } catch (const std::exception& e) {
    // The partly built tree is dropped, so the caller gets an object with the single key "error".
    return fieldjson::toText(Json{{"error", e.what()}}, indent);
  }
}

// The given object is written even if its own destruction is pending; only its components and
// descendants are filtered.
std::string dumpObject(const SceneObject& object, int indent) {
  try {
    return fieldjson::toText(objectJson(object), indent);
  } catch (const std::exception& e) {
    return fieldjson::toText(Json{{"error", e.what()}}, indent);
  }
}

}  // namespace engine
