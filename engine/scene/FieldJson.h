#pragma once
// Conversion between registered field values and JSON, shared by the scene loader, the
// scene dump and field setting, so that all three read and write values the same way.
// Internal to engine/scene: include it only from .cpp files (it names the JSON type).
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

namespace fieldjson {

// Keys keep their file order, so problems and dumps follow the order of the source.
using Json = nlohmann::ordered_json;

// Receives the problems and references met while reading a value.
class ReadSink {
 public:
  virtual ~ReadSink() = default;
  // A problem with the value at `where` ("Mover.speed", "Spawner.slots[2].enemy").
  virtual void problem(const std::string& where, const std::string& message) = 0;
  // A reference written as `text`, to be stored into `storage` (nullptr when validating).
  virtual void reference(const FieldType& type, void* storage, const std::string& text,
                         const std::string& where) = 0;
};

// Reads `value` into a field's storage, or only validates it when `storage` is nullptr.
// Bad parts are reported and left as they were; false if anything was reported.
bool readValue(const FieldType& type, void* storage, const Json& value, const std::string& where,
               ReadSink& sink);

// Reads the keys of a JSON object as fields of `description` into `self` (nullptr:
// validate only). Keys named in `reserved` are left to the caller.
bool readFields(const TypeDescription& description, void* self, const Json& object,
                const std::string& where, ReadSink& sink,
                std::initializer_list<const char*> reserved = {});

Json writeValue(const FieldType& type, const void* storage);
// Every registered field of a described object, in registration order.
Json writeFields(const TypeDescription& description, const void* self);

// A transform's local values under "position", "rotation" (euler degrees) and "scale".
// readTransformKey handles one of those keys (false for an unknown key, nothing reported).
bool isTransformKey(const std::string& key);
bool readTransformKey(Transform* transform, const std::string& key, const Json& value,
                      const std::string& where, ReadSink& sink);
Json writeTransform(const Transform& transform);

// A float as the shortest decimal that reads back as the same float.
Json writeFloat(float value);

// The expected form of a field type, for messages ("Vec3 [x, y, z]").
std::string kindName(const FieldType& type);
// A short text of a JSON value, for messages.
std::string describe(const Json& value);

// The registered type name of a component ("Transform" for an object's transform).
std::string componentTypeName(const Component& component);
// How a reference is shown: the object's path, or "path:Type" for a component.
std::string referenceText(const Object* object);

// Resolves reference text "target" or "target:Type" with `lookup` (an id or a path, named
// by `noun` in messages) and stores the object or component into `storage` (nullptr: only
// check). A plain target picks the first component of the field's type (the transform for
// a reference to Transform).
using Lookup = std::function<SceneObject*(const std::string&)>;
bool resolveReference(const FieldType& type, void* storage, const std::string& text,
                      const Lookup& lookup, const std::string& noun, std::string& error);

// Parses JSON text. On a syntax error returns false with `line`, `column` (1-based) and a
// message without the library's prefix.
bool parse(const std::string& text, Json& out, int& line, int& column, std::string& message);

// Serialises JSON without throwing (invalid UTF-8 is replaced).
std::string toText(const Json& value, int indent = -1);

}  // namespace fieldjson
}  // namespace engine
