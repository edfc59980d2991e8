/*
 * Turns the text of a target into a scene object and, where a type is named, one of its
 * components. Text starting with "@" is looked up by component type across the world; anything
 * else is an object path with an optional type after its last colon. Either a filled Target comes
 * back or CommandFailure is thrown.
 */
#include "app/automation/TargetResolver.h"

#include <cctype>

#include "app/automation/ObjectPath.h"
#include "app/automation/Script.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace app::automation {
namespace {

bool isTypeName(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

void requireKnownType(const std::string& type) {
  if (!engine::TypeRegistry::instance().find(type))
    throw CommandFailure("unknown component type \"" + type + "\"");
}

bool hasType(const engine::Component& c, const std::string& type) {
  const engine::TypeDescription* d = c.description();
  return d && d->isOrDerivesFrom(type);
}

}  // namespace

Target resolveTarget(engine::World& world, const std::string& written) {
  Target t;
  t.written = written;
  if (!written.empty() && written[0] == '@') {
    std::size_t hash = written.find('#');
    // For "@Door#2" the hash is at 5, so four characters from 1 give "Door" and 2 is the number
    // wanted.
    std::string type = written.substr(1, hash == std::string::npos ? std::string::npos : hash - 1);
    long long wanted = 0;
    if (hash != std::string::npos && !readWhole(written.substr(hash + 1), wanted))
      throw CommandFailure("\"" + written + "\" is not a target");
    requireKnownType(type);
    long long seen = 0;
    for (engine::SceneObject* g : world.objectsInOrder(true))
      for (const auto& c : g->components())
        if (!c->destroyPending() && hasType(*c, type) && seen++ == wanted) {
          t.object = g;
          t.component = c.get();
          return t;
        }
    if (seen == 0) throw CommandFailure("no component of type " + type + " in the scene");
    throw CommandFailure(written + ": the scene holds only " + std::to_string(seen) + " component" +
                         (seen == 1 ? "" : "s") + " of type " + type);
  }

  std::string path = written;
  std::string type;
  std::size_t colon = written.rfind(':');
  // A colon inside an object's name survives when what follows cannot be a type: "/Clock 1:30"
  // stays whole because "30" starts with a digit.
  if (colon != std::string::npos && isTypeName(written.substr(colon + 1))) {
    path = written.substr(0, colon);
    type = written.substr(colon + 1);
  }
  t.object = findObject(world, path);
  if (!t.object || t.object->destroyPending()) throw CommandFailure("no object " + path);
  if (!type.empty()) {
    requireKnownType(type);
    t.component = t.object->getComponent(type);
    if (!t.component) throw CommandFailure(path + " has no component " + type);
  }
  return t;
}

}  // namespace app::automation
