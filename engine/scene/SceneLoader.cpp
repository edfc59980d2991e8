// Reads scene files (docs/scene-format.md): builds the whole hierarchy without lifecycle
// calls, sets fields, resolves references once every object exists, then activates the roots
// in file order so that creation and enabled calls see every reference in place.
#include "engine/scene/SceneLoader.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/io/FolderBounds.h"
#include "engine/io/ReadFile.h"
#include "engine/scene/BindingCheck.h"
#include "engine/scene/ReferenceCheck.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/FormerNames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using fieldjson::Json;

constexpr std::size_t kMaxPrefabDepth = 16;

// Ids of one file instance: the scene, or one use of a prefab. `outer` is the scope of the
// file that uses the prefab ("../id" from inside the prefab), nullptr for the scene.
struct IdScope {
  std::unordered_map<std::string, SceneObject*> ids;
  IdScope* outer = nullptr;
};

constexpr std::string_view kOuter = "../";

// The file an element of JSON was written in.
struct FileContext {
  std::string file;  // as shown in messages
  fs::path folder;   // prefab paths are relative to it
  IdScope* scope = nullptr;
};

struct PendingRef {
  const FieldType* type;
  void* storage;
  std::string text;
  IdScope* scope;
  std::string file;
  std::string objectPath;
  std::string where;
  const Component* component;  // whose field holds the reference (nullptr: the transform)
};

// True when `where` ("Type.field", "Type.field[2].x") lies in the field `prefix` ("Type.field").
bool inField(const std::string& where, const std::string& prefix) {
  if (!where.starts_with(prefix)) return false;
  return where.size() == prefix.size() || where[prefix.size()] == '[' ||
         where[prefix.size()] == '.';
}

class Loader {
 public:
  // Every file read must lie inside `root` (the scenes folder).
  Loader(World& world, std::vector<std::string>& problems, std::string root)
      : world_(world), problems_(problems), root_(std::move(root)) {}

  // Builds the file's objects without activating them; false if the file is unreadable.
  bool build(const std::string& path) {
    const Json* doc = open(path);
    if (!doc) return false;
    FileContext ctx = contextFor(path, nullptr);
    prefabStack_.push_back(
        fs::path(path).lexically_normal().string());  // no prefab may be the scene
    if (const Json* objects = objectList(*doc, ctx.file)) {
      for (std::size_t i = 0; i < objects->size(); ++i) {
        const Json& o = (*objects)[i];
        if (!o.is_object()) {
          problem(ctx.file, "/", "objects[" + std::to_string(i) + "] is not an object");
          continue;
        }
        if (SceneObject* g = buildObject(o, nullptr, ctx, nullptr)) roots_.emplace_back(g);
      }
    }
    resolveReferences();
    return true;
  }

  void activate() {
    std::vector<SceneObject*> roots;
    for (const Ref<SceneObject>& r : roots_)
      if (SceneObject* g = r.get(); g && !g->destroyPending()) roots.push_back(g);
    world_.activateNew(roots);
  }

 private:
  void problem(const std::string& file, const std::string& objectPath, const std::string& message) {
    problems_.push_back(file + ": " + objectPath + ": " + message);
  }

  // Forwards value problems with the file and object, and defers references.
  class ValueSink : public fieldjson::ReadSink {
   public:
    ValueSink(Loader& loader, const FileContext& ctx, std::string objectPath,
              const Component* component = nullptr)
        : loader_(loader), ctx_(ctx), objectPath_(std::move(objectPath)), component_(component) {}
    void problem(const std::string& where, const std::string& message) override {
      loader_.problem(ctx_.file, objectPath_, where + ": " + message);
    }
    void reference(const FieldType& type, void* storage, const std::string& text,
                   const std::string& where) override {
      loader_.pending_.push_back(
          PendingRef{&type, storage, text, ctx_.scope, ctx_.file, objectPath_, where, component_});
    }

   private:
    Loader& loader_;
    const FileContext& ctx_;
    std::string objectPath_;
    const Component* component_;
  };

  FileContext contextFor(const std::string& path, IdScope* outer) {
    scopes_.push_back(std::make_unique<IdScope>());
    scopes_.back()->outer = outer;
    return FileContext{path, fs::path(path).parent_path(), scopes_.back().get()};
  }

  // The object an id names as seen from `scope`: "id" in the scope itself, "../id" in the
  // file that uses the prefab (repeatable), "instance/id" inside the prefab instance that
  // "instance" names (repeatable); nullptr when there is none.
  SceneObject* findId(const IdScope* scope, std::string_view id) const {
    while (id.starts_with(kOuter)) {
      scope = scope->outer;
      if (!scope) return nullptr;
      id.remove_prefix(kOuter.size());
    }
    for (;;) {
      const std::size_t slash = id.find('/');
      auto it = scope->ids.find(std::string(id.substr(0, slash)));
      if (it == scope->ids.end()) return nullptr;
      if (slash == std::string_view::npos) return it->second;
      auto instance = instanceScopes_.find(it->second);
      if (instance == instanceScopes_.end()) return nullptr;
      scope = instance->second;
      id.remove_prefix(slash + 1);
    }
  }

  // The parsed document of a file (cached, so a prefab used many times is read and its
  // syntax reported once); nullptr when it cannot be read.
  const Json* open(const std::string& path) {
    auto cached = documents_.find(path);
    if (cached != documents_.end()) return cached->second.get();
    std::unique_ptr<Json> doc;
    std::string text, real, why;
    io::ReadResult read;
    if (!io::resolveInside(root_, path, real, why)) {
      problems_.push_back(path + ": not read: " + why);
    } else if (read = io::readDataFile(real, text); read.status != io::ReadStatus::Ok) {
      problems_.push_back(path + ": cannot read the file" +
                          (read.status == io::ReadStatus::Missing ? "" : ": " + read.error));
    } else {
      auto parsed = std::make_unique<Json>();
      int line = 0, column = 0;
      std::string message;
      if (!fieldjson::parse(text, *parsed, line, column, message)) {
        problems_.push_back(path + ":" + std::to_string(line) + ":" + std::to_string(column) +
                            ": " + message);
      } else if (!parsed->is_object()) {
        problems_.push_back(path + ": a scene file holds a JSON object, not " +
                            fieldjson::describe(*parsed));
      } else {
        doc = std::move(parsed);
      }
    }
    const Json* raw = doc.get();
    documents_.emplace(path, std::move(doc));
    return raw;
  }

  // The "objects" array of a scene or prefab file, after checking its other keys.
  const Json* objectList(const Json& doc, const std::string& file) {
    const Json* objects = nullptr;
    for (const auto& [key, value] : doc.items()) {
      if (key == "name") {
        if (!value.is_string())
          problem(file, "/", "name: expected String, got " + fieldjson::describe(value));
      } else if (key == "objects") {
        if (value.is_array())
          objects = &value;
        else
          problem(file, "/", "objects: expected an array, got " + fieldjson::describe(value));
      } else {
        problem(file, "/", "unknown key \"" + key + "\"");
      }
    }
    if (!objects && !doc.contains("objects")) problem(file, "/", "missing \"objects\"");
    return objects;
  }

  static std::string childPath(Transform* parent, const std::string& name) {
    return (parent ? parent->sceneObject()->path() : std::string()) + "/" + name;
  }

  // Builds one object (and its children). With "prefab" the prefab's root is built first and
  // this element's keys are applied over it.
  SceneObject* buildObject(const Json& j, Transform* parent, const FileContext& ctx,
                           const std::string* nameOverride) {
    std::string name = "SceneObject";
    if (auto it = j.find("name"); it != j.end()) {
      if (it->is_string())
        name = it->get<std::string>();
      else
        problem(ctx.file, childPath(parent, name),
                "name: expected String, got " + fieldjson::describe(*it));
    }
    bool named = j.contains("name") && j["name"].is_string();
    if (nameOverride) name = *nameOverride;

    SceneObject* g = nullptr;
    if (auto it = j.find("prefab"); it != j.end())
      g = buildPrefab(*it, parent, ctx, childPath(parent, name),
                      named || nameOverride ? &name : nullptr);
    bool layered = g != nullptr;
    if (!g) g = world_.createObjectInactive(name, parent);
    applyKeys(j, *g, ctx, layered);
    return g;
  }

  // The root of a prefab file, built under `parent` in the prefab's own id scope.
  SceneObject* buildPrefab(const Json& ref, Transform* parent, const FileContext& ctx,
                           const std::string& objectPath, const std::string* name) {
    if (!ref.is_string() || ref.get_ref<const std::string&>().empty()) {
      problem(ctx.file, objectPath,
              "prefab: expected a file path, got " + fieldjson::describe(ref));
      return nullptr;
    }
    fs::path file = fs::path(ref.get<std::string>());
    if (file.is_relative()) file = ctx.folder / file;
    std::string path = file.lexically_normal().string();
    for (const std::string& open : prefabStack_)
      if (open == path) {
        problem(ctx.file, objectPath, "prefab \"" + ref.get<std::string>() + "\" contains itself");
        return nullptr;
      }
    if (prefabStack_.size() >= kMaxPrefabDepth) {
      problem(ctx.file, objectPath, "prefabs nested too deeply");
      return nullptr;
    }
    const Json* doc = open(path);
    if (!doc) {
      problem(ctx.file, objectPath, "cannot use prefab \"" + ref.get<std::string>() + "\"");
      return nullptr;
    }
    // Keys and the single root are checked once per prefab file.
    bool first = checkedPrefabs_.insert(path).second;
    const Json* objects = first ? objectList(*doc, path) : findObjects(*doc);
    if (!objects || objects->empty() || !(*objects)[0].is_object()) {
      problem(ctx.file, objectPath, "prefab \"" + ref.get<std::string>() + "\" has no root object");
      return nullptr;
    }
    if (first && objects->size() > 1)
      problem(path, "/", "a prefab holds one root object; the others are ignored");
    FileContext prefabCtx = contextFor(path, ctx.scope);
    prefabStack_.push_back(path);
    SceneObject* g = buildObject((*objects)[0], parent, prefabCtx, name);
    prefabStack_.pop_back();
    instanceScopes_[g] = prefabCtx.scope;
    // The instance is complete, so its references can be resolved now (those to the using
    // file wait until that file is complete); overrides applied next may replace the values
    // these references would otherwise still point into.
    resolveReferences(prefabCtx.scope);
    return g;
  }

  static const Json* findObjects(const Json& doc) {
    auto it = doc.find("objects");
    return it != doc.end() && it->is_array() ? &*it : nullptr;
  }

  // Applies an object's keys. `layered`: the object came from a prefab and these keys
  // override it (components of a type it has are updated, children are added).
  void applyKeys(const Json& j, SceneObject& g, const FileContext& ctx, bool layered) {
    std::string path = g.path();
    auto bad = [&](const std::string& key, const char* expected, const Json& value) {
      problem(ctx.file, path,
              key + ": expected " + expected + ", got " + fieldjson::describe(value));
    };
    const Json* components = nullptr;
    const Json* children = nullptr;
    const Json* overrides = nullptr;
    for (const auto& [key, value] : j.items()) {
      if (key == "name" || key == "prefab") {
        continue;  // used when the object was created
      } else if (key == "id") {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
          bad(key, "a non-empty String", value);
          continue;
        }
        if (const std::string& id = value.get_ref<const std::string&>();
            id.find('/') != std::string::npos) {
          problem(ctx.file, path, "id \"" + id + "\": an id cannot hold '/'");
          continue;
        }
        auto [it, added] = ctx.scope->ids.emplace(value.get<std::string>(), &g);
        if (!added)
          problem(
              ctx.file, path,
              "duplicate id \"" + it->first + "\" (already used by " + it->second->path() + ")");
      } else if (key == "tag") {
        if (value.is_string())
          g.tag = value.get<std::string>();
        else
          bad(key, "String", value);
      } else if (key == "layer") {
        if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
            value.get<std::int64_t>() < 32)
          g.layer = value.get<int>();
        else
          bad(key, "Int 0..31", value);
      } else if (key == "active") {
        if (value.is_boolean())
          g.setActive(value.get<bool>());  // no calls yet: the object is not placed
        else
          bad(key, "Bool", value);
      } else if (key == "transform") {
        applyTransform(value, g, ctx, path);
      } else if (key == "components") {
        if (value.is_array())
          components = &value;
        else
          bad(key, "an array", value);
      } else if (key == "children") {
        if (value.is_array())
          children = &value;
        else
          bad(key, "an array", value);
      } else if (key == "overrides" && instanceScopes_.count(&g)) {
        if (value.is_object())
          overrides = &value;
        else
          bad(key, "an object", value);
      } else {
        problem(ctx.file, path, "unknown key \"" + key + "\"");
      }
    }
    if (components) applyComponents(*components, g, ctx, path, layered);
    if (children)
      for (std::size_t i = 0; i < children->size(); ++i) {
        const Json& c = (*children)[i];
        if (c.is_object())
          buildObject(c, &g.transform(), ctx, nullptr);
        else
          problem(ctx.file, path, "children[" + std::to_string(i) + "] is not an object");
      }
    if (overrides) applyOverrides(*overrides, g, ctx);
  }

  // "overrides" of a prefab instance: keys by the id of an object inside the prefab
  // ("inner/id" inside a prefab the prefab uses), each applied over that object as the
  // instance's own keys are over the root; references in them resolve in `ctx`'s file.
  void applyOverrides(const Json& overrides, SceneObject& instance, const FileContext& ctx) {
    const IdScope* inside = instanceScopes_.at(&instance);
    for (const auto& [id, keys] : overrides.items()) {
      const std::string where = instance.path() + ": overrides." + id;
      SceneObject* target = id.starts_with(kOuter) ? nullptr : findId(inside, id);
      if (!target) {
        problems_.push_back(ctx.file + ": " + where + ": no object with id \"" + id +
                            "\" in the prefab");
        continue;
      }
      if (!keys.is_object()) {
        problems_.push_back(ctx.file + ": " + where + ": expected an object, got " +
                            fieldjson::describe(keys));
        continue;
      }
      Json applied = Json::object();
      for (const auto& [key, value] : keys.items()) {
        if (key == "id" || key == "prefab" || key == "overrides") {
          problem(ctx.file, target->path(),
                  "overrides." + id + ": \"" + key + "\" cannot be overridden");
        } else if (key == "name") {
          if (value.is_string())
            target->name = value.get<std::string>();
          else
            problem(ctx.file, target->path(),
                    "name: expected String, got " + fieldjson::describe(value));
        } else {
          applied[key] = value;
        }
      }
      applyKeys(applied, *target, ctx, true);
    }
  }

  void applyTransform(const Json& value, SceneObject& g, const FileContext& ctx,
                      const std::string& path) {
    if (!value.is_object()) {
      problem(ctx.file, path, "transform: expected an object, got " + fieldjson::describe(value));
      return;
    }
    ValueSink sink(*this, ctx, path);
    for (const auto& [key, v] : value.items())
      if (!fieldjson::readTransformKey(&g.transform(), key, v, "transform." + key, sink))
        problem(ctx.file, path, "transform: unknown key \"" + key + "\"");
  }

  void applyComponents(const Json& list, SceneObject& g, const FileContext& ctx,
                       const std::string& path, bool layered) {
    std::set<const Component*> overridden;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& c = list[i];
      std::string slot = "components[" + std::to_string(i) + "]";
      if (!c.is_object()) {
        problem(ctx.file, path, slot + " is not an object");
        continue;
      }
      auto typeIt = c.find("type");
      if (typeIt == c.end() || !typeIt->is_string()) {
        problem(ctx.file, path, slot + " has no \"type\"");
        continue;
      }
      const std::string typeName = typeIt->get<std::string>();
      if (typeName == "Transform") {
        problem(ctx.file, path, "Transform is set with \"transform\", not as a component");
        continue;
      }
      const TypeDescription* d = TypeRegistry::instance().find(typeName);
      if (!d || !d->isComponent) {
        problem(ctx.file, path,
                "unknown component type \"" + typeName + "\"" + formerNameHint(typeName));
        continue;
      }
      Component* component = nullptr;
      if (layered) {
        // Overrides update the first component of that type not overridden yet.
        for (const auto& existing : g.components())
          if (existing->description() == d && !overridden.count(existing.get())) {
            component = existing.get();
            break;
          }
      }
      if (!component) {
        if (!d->create) {
          problem(ctx.file, path, "component type \"" + typeName + "\" cannot be created");
          continue;
        }
        std::unique_ptr<Component> created;
        try {
          created = d->create();
        } catch (const std::exception& e) {
          problem(ctx.file, path, "creating " + typeName + " failed: " + e.what());
          continue;
        }
        component = g.attach(std::move(created));
      }
      overridden.insert(component);
      if (layered) forgetReferencesReplacedBy(c, *component, typeName);
      if (auto it = c.find("enabled"); it != c.end()) {
        if (it->is_boolean())
          component->setEnabled(it->get<bool>());  // no calls yet: the object is not placed
        else
          problem(ctx.file, path,
                  typeName + ".enabled: expected Bool, got " + fieldjson::describe(*it));
      }
      ValueSink sink(*this, ctx, path, component);
      fieldjson::readFields(*d, d->self(component), c, typeName, sink, {"type", "enabled"});
    }
  }

  // An override sets fields the prefab gave values; a reference the prefab wrote into one of
  // them and that still waits (one to the using file) must not land over the new value.
  void forgetReferencesReplacedBy(const Json& entry, const Component& component,
                                  const std::string& typeName) {
    for (const auto& [key, value] : entry.items()) {
      if (key == "type" || key == "enabled") continue;
      const std::string prefix = typeName + "." + key;
      std::erase_if(pending_, [&](const PendingRef& p) {
        return p.component == &component && inField(p.where, prefix);
      });
    }
  }

  // Resolves the pending references of one id scope (nullptr: all of them).
  void resolveReferences(const IdScope* only = nullptr) {
    std::vector<PendingRef> due;
    std::vector<PendingRef> later;
    for (PendingRef& p : pending_) {
      const bool waits = only && (p.scope != only || p.text.starts_with(kOuter));
      (waits ? later : due).push_back(std::move(p));
    }
    pending_ = std::move(later);
    for (const PendingRef& p : due) {
      const IdScope* scope = p.scope;
      auto lookup = [this, scope](const std::string& id) { return findId(scope, id); };
      std::string error;
      if (!fieldjson::resolveReference(*p.type, p.storage, p.text, lookup, "id", error))
        problem(p.file, p.objectPath, p.where + ": " + error);
    }
  }

  World& world_;
  std::vector<std::string>& problems_;
  const std::string root_;
  std::vector<std::unique_ptr<IdScope>> scopes_;
  std::vector<PendingRef> pending_;
  std::vector<Ref<SceneObject>> roots_;
  std::unordered_map<const SceneObject*, IdScope*> instanceScopes_;  // prefab instance roots
  std::unordered_map<std::string, std::unique_ptr<Json>> documents_;
  std::set<std::string> checkedPrefabs_;
  std::vector<std::string> prefabStack_;
};

// Keeps the first of identical lines (a prefab used twice reports its own file's problems
// once).
void removeRepeats(std::vector<std::string>& lines, std::size_t from) {
  std::set<std::string> seen;
  std::vector<std::string> out(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(from));
  for (std::size_t i = from; i < lines.size(); ++i)
    if (seen.insert(lines[i]).second) out.push_back(std::move(lines[i]));
  lines = std::move(out);
}

bool run(World& world, const std::string& path, const std::string& root,
         std::vector<std::string>& problems, bool activate) {
  std::size_t before = problems.size();
  bool ok = false;
  try {
    Loader loader(world, problems, root.empty() ? fs::path(path).parent_path().string() : root);
    ok = loader.build(path);
    if (ok && activate) loader.activate();
  } catch (const std::exception& e) {
    problems.push_back(path + ": loading stopped: " + e.what());
  }
  removeRepeats(problems, before);
  return ok;
}

}  // namespace

bool loadSceneFile(World& world, const std::string& path, SceneReport* report) {
  SceneReport local;
  SceneReport& r = report ? *report : local;
  return run(world, path, world.scenesFolder(), r.problems, true);
}

bool checkSceneFile(const std::string& path, SceneReport& report, const std::string& folder) {
  // A private world: objects are built and references resolved, but nothing is activated,
  // so no game code runs; the world's destructor removes everything without calls.
  World scratch;
  std::size_t before = report.problems.size();
  bool read = run(scratch, path, folder, report.problems, false);
  if (read) {
    checkBindings(scratch, path, report.problems);
    checkRequiredReferences(scratch, path, report.problems);
  }
  return read && report.problems.size() == before;
}

std::size_t sceneObjectCount(const std::string& path, const std::string& folder) {
  World scratch;
  std::vector<std::string> problems;
  if (!run(scratch, path, folder, problems, false)) return 0;
  return scratch.objectCount();
}

}  // namespace engine
