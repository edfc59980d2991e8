/*
 * Moves values between JSON and described fields in both directions, choosing the form by
 * FieldKind. readValue and readFields call each other for nested lists and records, extending a
 * place text such as items[2].name as they go, and send problems and references to a ReadSink.
 * Null storage turns the same read into a check that writes nothing. writeValue and writeFields
 * mirror this for output, while the transform has its own key-based pair. resolveReference turns
 * reference text into an object or component, and parse supplies the JSON, or a line and column on
 * failure.
 */
#include "engine/scene/FieldJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonLimits.h"
#include "engine/io/NumberText.h"
#include "engine/scene/FormerNames.h"

namespace engine::fieldjson {
namespace {

// The library's text without its "[json.exception...] " tag and "parse error at ...: " lead.
std::string libraryMessage(const Json::exception& e) {
  std::string what = e.what();
  std::size_t at = what.find("parse error");
  std::size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
  if (colon != std::string::npos) return what.substr(colon + 2);
  std::size_t tagEnd = what.find("] ");
  return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

bool wrongKind(const FieldType& type, const Json& value, const std::string& where, ReadSink& sink) {
  sink.problem(where, "expected " + kindName(type) + ", got " + describe(value));
  return false;
}

// A JSON number as an int: integers in range, or floating numbers with a whole value.
bool toInt(const Json& value, int& out) {
  // Unsigned comes first because is_number_integer is true for unsigned numbers as well, and one
  // above the int64 range would be misread there. 3000000000 is above 2147483647 and is refused.
  if (value.is_number_unsigned()) {
    auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. 3.0 gives 3; 3.5 is refused because trunc changes it, and NaN because it differs
    // from itself.
    if (std::trunc(d) != d || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

// An array of exactly `n` numbers.
bool toFloats(const Json& value, std::size_t n, float* out) {
  // When a later element is not a number, out is already partly written, so callers use it only
  // after true.
  if (!value.is_array() || value.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = static_cast<float>(value[i].get<double>());
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool toColor(const Json& value, Color& out) {
  // The fourth value stays 1 for [r, g, b] and #rrggbb, which makes the colour opaque.
  float f[4] = {1, 1, 1, 1};
  if (toFloats(value, 3, f) || toFloats(value, 4, f)) {
    out = Color{f[0], f[1], f[2], f[3]};
    return true;
  }
  if (!value.is_string()) return false;
  const std::string& s = value.get_ref<const std::string&>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // i steps over digit pairs that start at s[1], and i / 2 is the channel. "#ff8000" gives i = 0,
  // 2, 4 and the values 255/255, 128/255 and 0/255.
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    f[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = Color{f[0], f[1], f[2], f[3]};
  return true;
}

// A rotation: euler degrees [x, y, z] or a quaternion [x, y, z, w].
bool toQuat(const Json& value, glm::quat& out, bool& zeroLength) {
  // Tells a well-formed quaternion without length from a value of the wrong shape, so readValue
  // can word the two problems differently.
  zeroLength = false;
  float f[4];
  if (toFloats(value, 3, f)) {
    out = math::fromEuler(glm::vec3(f[0], f[1], f[2]));
    return true;
  }
  if (toFloats(value, 4, f)) {
    // glm's constructor takes w first, while the file form has it last.
    glm::quat q(f[3], f[0], f[1], f[2]);
    float len = glm::length(q);
    // The negated comparison also refuses a NaN length. Other quaternions are normalised: [0, 0,
    // 0, 2] becomes the identity rotation.
    if (!(len > 1e-6f)) {
      zeroLength = true;
      return false;
    }
    out = q / len;
    return true;
  }
  return false;
}

Json writeVec3(const glm::vec3& v) {
  return Json::array({writeFloat(v.x), writeFloat(v.y), writeFloat(v.z)});
}

// Euler degrees rounded to 1e-4, so that a dump shows 90 rather than 89.99999.
Json writeEuler(const glm::quat& q) {
  glm::vec3 e = math::toEuler(q);
  Json out = Json::array();
  for (int i = 0; i < 3; ++i) {
    float v = std::round(e[i] * 1e4f) / 1e4f;
    if (v == 0) v = 0;  // no negative zero
    out.push_back(writeFloat(v));
  }
  return out;
}

Json writeColor(const Color& c) {
  return Json::array({writeFloat(c.r), writeFloat(c.g), writeFloat(c.b), writeFloat(c.a)});
}

Json writeArgument(const Argument& a) {
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return Json(nullptr);
        } else if constexpr (std::is_same_v<V, float>) {
          return writeFloat(v);
        } else {
          return Json(v);
        }
      },
      a);
}

bool isTransform(const Component& c) {
  return c.sceneObject() && &c.sceneObject()->transform() == &c;
}

// The first live component of `target` that fits `want` (nullptr: any component other than
// the transform, the transform when there is no other).
Component* firstFitting(const SceneObject& target, const TypeDescription* want) {
  for (const auto& c : target.components()) {
    if (c->destroyPending()) continue;
    if (want ? want->isInstance(c.get()) : !isTransform(*c)) return c.get();
  }
  // A wanted type that is not found gives null; the transform stands in only when no type was
  // asked for.
  return want ? nullptr : &target.transform();
}

Component* byTypeName(const SceneObject& target, const std::string& typeName) {
  // Transform is answered by name, without a look at descriptions. Other names also match a
  // component of a derived type, and the first live one wins.
  if (typeName == "Transform") return &target.transform();
  for (const auto& c : target.components()) {
    if (c->destroyPending()) continue;
    const TypeDescription* d = c->description();
    if (d && d->isOrDerivesFrom(typeName)) return c.get();
  }
  return nullptr;
}

}  // namespace

std::string kindName(const FieldType& type) {
  switch (type.kind) {
    case FieldKind::Int:
      return "Int";
    case FieldKind::Float:
      return "Float";
    case FieldKind::Double:
      return "Double";
    case FieldKind::Bool:
      return "Bool";
    case FieldKind::String:
      return "String";
    case FieldKind::Vec2:
      return "Vec2 [x, y]";
    case FieldKind::Vec3:
      return "Vec3 [x, y, z]";
    case FieldKind::Quat:
      return "Quat (euler degrees [x, y, z] or [x, y, z, w])";
    case FieldKind::Color:
      return "Color ([r, g, b], [r, g, b, a] or \"#rrggbb[aa]\")";
    case FieldKind::Enum:
      return "Enum (whole number)";
    case FieldKind::Argument:
      return "Argument (null, number, bool or string)";
    case FieldKind::ObjectRef:
      return "ObjectRef (id or null)";
    case FieldKind::ComponentRef: {
      // A null refType means that a component of any type is accepted.
      const TypeDescription* t = type.refType();
      return "ComponentRef to " + (t ? t->name : std::string("Component")) +
             " (id, \"id:Type\" or null)";
    }
    case FieldKind::List:
      return "List of " + kindName(*type.element) + " (array)";
    case FieldKind::Record:
      return "Record " + type.record()->name + " (object)";
  }
  return "value";
}

std::string describe(const Json& value) {
  std::string text = toText(value);
  // 37 bytes plus the three dots keep the text at 40 bytes.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string toText(const Json& value, int indent) {
  // The replace handler puts a replacement character where a string is not valid UTF-8; the
  // default handler would throw. An indent of -1 gives one line.
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Checks come before the write, so a plain value of the wrong kind leaves its storage untouched.
// With null storage the same checks and reports are made. True does not prove that a reference was
// resolved: the sink reports that separately, so a caller has to look there too.
bool readValue(const FieldType& type, void* storage, const Json& value, const std::string& where,
               ReadSink& sink) {
  switch (type.kind) {
    case FieldKind::Int: {
      int v = 0;
      if (!toInt(value, v)) return wrongKind(type, value, where, sink);
      if (storage) *static_cast<int*>(storage) = v;
      return true;
    }
    case FieldKind::Float:
      if (!value.is_number()) return wrongKind(type, value, where, sink);
      if (storage) *static_cast<float*>(storage) = static_cast<float>(value.get<double>());
      return true;
    case FieldKind::Double:
      if (!value.is_number()) return wrongKind(type, value, where, sink);
      if (storage) *static_cast<double*>(storage) = value.get<double>();
      return true;
    case FieldKind::Bool:
      if (!value.is_boolean()) return wrongKind(type, value, where, sink);
      if (storage) *static_cast<bool*>(storage) = value.get<bool>();
      return true;
    case FieldKind::String:
      if (!value.is_string()) return wrongKind(type, value, where, sink);
      if (storage) *static_cast<std::string*>(storage) = value.get<std::string>();
      return true;
    case FieldKind::Vec2: {
      float f[2];
      if (!toFloats(value, 2, f)) return wrongKind(type, value, where, sink);
      if (storage) *static_cast<glm::vec2*>(storage) = glm::vec2(f[0], f[1]);
      return true;
    }
    case FieldKind::Vec3: {
      float f[3];
      if (!toFloats(value, 3, f)) return wrongKind(type, value, where, sink);
      if (storage) *static_cast<glm::vec3*>(storage) = glm::vec3(f[0], f[1], f[2]);
      return true;
    }
    case FieldKind::Quat: {
      glm::quat q;
      bool zero = false;
      if (!toQuat(value, q, zero)) {
        if (!zero) return wrongKind(type, value, where, sink);
        sink.problem(where, "the quaternion " + describe(value) + " has no length");
        return false;
      }
      if (storage) *static_cast<glm::quat*>(storage) = q;
      return true;
    }
    case FieldKind::Color: {
      Color c;
      if (!toColor(value, c)) return wrongKind(type, value, where, sink);
      if (storage) *static_cast<Color*>(storage) = c;
      return true;
    }
    case FieldKind::Enum: {
      int v = 0;
      if (!toInt(value, v)) return wrongKind(type, value, where, sink);
      if (storage) type.setEnum(storage, v);
      return true;
    }
    case FieldKind::Argument: {
      Argument a;
      int i = 0;
      // The JSON spelling picks the alternative: 2 becomes an int, 2.0 a float. A whole number
      // outside the int range fails toInt and ends as a wrong kind.
      if (value.is_null()) {
        a = std::monostate{};
      } else if (value.is_boolean()) {
        a = value.get<bool>();
      } else if (value.is_number_float()) {
        a = static_cast<float>(value.get<double>());
      } else if (value.is_number() && toInt(value, i)) {
        a = i;
      } else if (value.is_string()) {
        a = value.get<std::string>();
      } else {
        return wrongKind(type, value, where, sink);
      }
      if (storage) *static_cast<Argument*>(storage) = std::move(a);
      return true;
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      if (value.is_null()) {
        if (storage) type.setRef(storage, nullptr);
        return true;
      }
      if (!value.is_string() || value.get_ref<const std::string&>().empty())
        return wrongKind(type, value, where, sink);
      // Resolving is left to the sink, which gets the storage address and may act at once, as
      // PathSink does, or keep the address for later.
      sink.reference(type, storage, value.get<std::string>(), where);
      return true;
    case FieldKind::List: {
      if (!value.is_array()) return wrongKind(type, value, where, sink);
      if (storage) {
        // Fresh elements: the list is replaced, not merged.
        type.resize(storage, 0);
        // The final size is set before the elements are read, so no growth moves an element whose
        // address the sink was given.
        type.resize(storage, value.size());
      }
      // readValue stands left of && so that it runs for every element even after a failure, and
      // each bad element is reported.
      bool ok = true;
      for (std::size_t i = 0; i < value.size(); ++i)
        ok = readValue(*type.element, storage ? type.at(storage, i) : nullptr, value[i],
                       where + "[" + std::to_string(i) + "]", sink) &&
             ok;
      return ok;
    }
    case FieldKind::Record:
      if (!value.is_object()) return wrongKind(type, value, where, sink);
      return readFields(*type.record(), storage, value, where, sink);
  }
  return wrongKind(type, value, where, sink);
}

bool readFields(const TypeDescription& description, void* self, const Json& object,
                const std::string& where, ReadSink& sink,
                std::initializer_list<const char*> reserved) {
  // Fields the object does not mention keep their value. Reserved keys belong to the caller and
  // are passed over without a check.
  bool ok = true;
  for (const auto& [key, value] : object.items()) {
    bool skip = false;
    for (const char* r : reserved) skip = skip || key == r;
    if (skip) continue;
    const FieldInfo* f = description.field(key);
    if (!f) {
      sink.problem(where, "unknown field \"" + key + "\"" + formerNameHint(key));
      ok = false;
      continue;
    }
    ok = readValue(*f->type, self ? f->address(self) : nullptr, value, where + "." + key, sink) &&
         ok;
  }
  return ok;
}

Json writeFloat(float value) {
  // JSON has no form for infinity or NaN, so they become null.
  if (!std::isfinite(value)) return Json(nullptr);
  // Widening 0.1f straight to double would give 0.10000000149011612 in the output, so the float is
  // put into decimal text and the double is read from that text. One byte of buf is kept back for
  // the terminator strtod needs.
  char buf[32];
  auto [end, ec] = engine::toChars(buf, buf + sizeof buf - 1, value);
  if (ec != std::errc()) return Json(static_cast<double>(value));
  *end = '\0';
  return Json(std::strtod(buf, nullptr));
}

// storage must point to a live value of the type's kind; unlike readValue, null is not accepted.
Json writeValue(const FieldType& type, const void* storage) {
  switch (type.kind) {
    case FieldKind::Int:
      return Json(*static_cast<const int*>(storage));
    case FieldKind::Float:
      return writeFloat(*static_cast<const float*>(storage));
    case FieldKind::Double: {
      double d = *static_cast<const double*>(storage);
      return std::isfinite(d) ? Json(d) : Json(nullptr);
    }
    case FieldKind::Bool:
      return Json(*static_cast<const bool*>(storage));
    case FieldKind::String:
      return Json(*static_cast<const std::string*>(storage));
    case FieldKind::Vec2: {
      const auto& v = *static_cast<const glm::vec2*>(storage);
      return Json::array({writeFloat(v.x), writeFloat(v.y)});
    }
    case FieldKind::Vec3:
      return writeVec3(*static_cast<const glm::vec3*>(storage));
    case FieldKind::Quat:
      return writeEuler(*static_cast<const glm::quat*>(storage));
    case FieldKind::Color:
      return writeColor(*static_cast<const Color*>(storage));
    case FieldKind::Enum:
      return Json(type.getEnum(storage));
    case FieldKind::Argument:
      return writeArgument(*static_cast<const Argument*>(storage));
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      Object* o = type.getRef(storage);
      return o ? Json(referenceText(o)) : Json(nullptr);
    }
    case FieldKind::List: {
      Json out = Json::array();
      auto* list = const_cast<void*>(storage);
      std::size_t n = type.size(storage);
      for (std::size_t i = 0; i < n; ++i)
        out.push_back(writeValue(*type.element, type.at(list, i)));
      return out;
    }
    case FieldKind::Record:
      return writeFields(*type.record(), storage);
  }
  return Json(nullptr);
}

Json writeFields(const TypeDescription& description, const void* self) {
  Json out = Json::object();
  auto* s = const_cast<void*>(self);  // field addresses are computed, not written through
  for (const FieldInfo& f : description.fields) out[f.name] = writeValue(*f.type, f.address(s));
  return out;
}

bool isTransformKey(const std::string& key) {
  return key == "position" || key == "rotation" || key == "scale";
}

// True means that the key belongs to a transform, even when its value was bad; the verdict on the
// value is in the sink. The value is read into a local first, so a bad one never reaches the
// transform, and a null transform makes the call a check only.
bool readTransformKey(Transform* transform, const std::string& key, const Json& value,
                      const std::string& where, ReadSink& sink) {
  static const FieldType& vec3Type = detail::fieldTypeOf<glm::vec3>();
  static const FieldType& quatType = detail::fieldTypeOf<glm::quat>();
  if (key == "position" || key == "scale") {
    glm::vec3 v{};
    if (!readValue(vec3Type, &v, value, where, sink)) return true;
    if (!transform) return true;
    if (key == "position")
      transform->setLocalPosition(v);
    else
      transform->setLocalScale(v);
    return true;
  }
  if (key == "rotation") {
    glm::quat q{1, 0, 0, 0};
    if (readValue(quatType, &q, value, where, sink) && transform) transform->setLocalRotation(q);
    return true;
  }
  return false;
}

Json writeTransform(const Transform& transform) {
  Json out = Json::object();
  out["position"] = writeVec3(transform.localPosition());
  out["rotation"] = writeEuler(transform.localRotation());
  out["scale"] = writeVec3(transform.localScale());
  return out;
}

std::string componentTypeName(const Component& component) {
  return isTransform(component) ? std::string("Transform") : component.typeName();
}

// The text has the form that resolveReference reads when its lookup takes paths, such as
// /Level/Enemy:Type. Null, or a component that is on no object, gives an empty text.
std::string referenceText(const Object* object) {
  if (auto* g = dynamic_cast<const SceneObject*>(object)) return g->path();
  if (auto* c = dynamic_cast<const Component*>(object); c && c->sceneObject())
    return c->sceneObject()->path() + ":" + componentTypeName(*c);
  return {};
}

// Finds the target object first, then picks what the field's kind asks for, and writes through
// setRef last, so a failure before that leaves storage alone. noun is the word for the text in
// messages, such as path.
bool resolveReference(const FieldType& type, void* storage, const std::string& text,
                      const Lookup& lookup, const std::string& noun, std::string& error) {
  std::string targetText = text;
  std::string typeName;
  SceneObject* target = lookup(text);
  if (!target) {
    // "target:Type" picks a component; the target itself may hold ':' (tried first).
    std::size_t colon = text.rfind(':');
    // The last colon is the split: "/Level/Enemy:Type" becomes target "/Level/Enemy" and type
    // "Type". A colon at position 0 would leave no target, so it is not split.
    if (colon != std::string::npos && colon > 0) {
      targetText = text.substr(0, colon);
      typeName = text.substr(colon + 1);
      target = lookup(targetText);
    }
    if (!target) {
      error = "no object with " + noun + " \"" + targetText + "\"";
      return false;
    }
  }
  std::string named = "object \"" + targetText + "\"";
  if (target->path() != targetText) named += " (" + target->path() + ")";

  Object* chosen = nullptr;
  if (type.kind == FieldKind::ObjectRef) {
    if (!typeName.empty()) {
      error = "an object reference takes a plain " + noun + ", not \"" + text + "\"";
      return false;
    }
    chosen = target;
  } else {
    const TypeDescription* want = type.refType();
    std::string wantName = want ? want->name : std::string("component");
    if (typeName.empty()) {
      // Without a type the first live component that fits is taken, so with two of them the order
      // of components decides.
      chosen = firstFitting(*target, want);
      if (!chosen) {
        error = named + " has no " + wantName;
        return false;
      }
    } else {
      const TypeDescription* named_type = TypeRegistry::instance().find(typeName);
      // Transform is exempt because byTypeName answers it without the registry.
      if (typeName != "Transform" && (!named_type || !named_type->isComponent)) {
        error = "unknown component type \"" + typeName + "\"" + formerNameHint(typeName);
        return false;
      }
      Component* c = byTypeName(*target, typeName);
      if (!c) {
        error = named + " has no " + typeName;
        return false;
      }
      if (want && !want->isInstance(c)) {
        error = typeName + " does not fit a reference to " + wantName;
        return false;
      }
      chosen = c;
    }
  }
  // With null storage setRef is not asked, so its refusal can appear only on a real write.
  if (storage && !type.setRef(storage, chosen)) {
    error = "\"" + text + "\" does not fit this reference";
    return false;
  }
  return true;
}

bool parse(const std::string& text, Json& out, int& line, int& column, std::string& message) {
  // The limits are checked on the raw text before the parser sees it. On success line, column and
  // message are left as they were.
  io::JsonLimitBreak limit;
  if (!io::withinJsonLimits(text, limit)) {
    line = limit.line;
    column = limit.column;
    message = limit.message;
    return false;
  }
  try {
    out = Json::parse(text);
    return true;
  } catch (const Json::parse_error& e) {
    // Line and column of the byte the parser stopped at (1-based, as the parser counts).
    std::size_t byte = e.byte;
    std::size_t end = byte < text.size() ? byte : text.size();
    line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    column = static_cast<int>(byte - lineStart);
    // A stop on the newline itself gives 0 here, since lineStart is already past it.
    if (column < 1) column = 1;
    message = libraryMessage(e);
    return false;
  } catch (const Json::exception& e) {
    // Anything else the parser refuses (a number it cannot hold) has no position.
    line = 1;
    column = 1;
    message = libraryMessage(e);
    return false;
  }
}

}  // namespace engine::fieldjson
