/*
 * Reaches the scene's sound manager through its type description, by field and operation names,
 * without depending on its class. Each request searches the current world afresh, so no pointer is
 * kept between calls.
 */
#include "game/menus/MenuSoundLink.h"

#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace menu_sound {
namespace {

// Component and description are set together; an empty Manager means none was found.
struct Manager {
  engine::Component* component = nullptr;
  const engine::TypeDescription* description = nullptr;
  explicit operator bool() const { return component != nullptr; }
};

// The scene's sound manager: the first live component of the manager type, hidden or not.
Manager findManager() {
  if (!engine::World::hasCurrent()) return {};
  for (engine::SceneObject* g : engine::World::current().objectsInOrder(true))
    for (engine::Component* c : g->getComponents<engine::Component>()) {
      const engine::TypeDescription* d = c->description();
      if (d && d->isOrDerivesFrom(managerTypeName)) return {c, d};
    }
  return {};
}

// Callers cast the result to a concrete type, so a field of another kind must give null. m must
// not be empty.
void* fieldAddress(const Manager& m, const std::string& name, engine::FieldKind kind) {
  const engine::FieldInfo* f = m.description->field(name);
  if (!f || f->type->kind != kind) return nullptr;
  return f->address(m.description->self(m.component));
}

// A missing manager, a missing field or a reference to something other than a toggle all read as
// off.
bool switchOn(const char* field) {
  Manager m = findManager();
  if (!m) return false;
  const engine::FieldInfo* f = m.description->field(field);
  if (!f || f->type->kind != engine::FieldKind::ComponentRef || !f->type->getRef) return false;
  engine::Object* target = f->type->getRef(f->address(m.description->self(m.component)));
  const auto* toggle = dynamic_cast<engine::ui::Toggle*>(target);
  return toggle && toggle->isOn();
}

// A scene without a manager is only noted as information, while a manager that refuses the
// operation is an error.
void call(const char* operation, const std::any& argument = {}) {
  Manager m = findManager();
  if (!m) {
    engine::log::info(std::string("menu sound: no ") + managerTypeName + " in the scene for " +
                      operation);
    return;
  }
  auto* behaviour = dynamic_cast<engine::Behaviour*>(m.component);
  if (!behaviour || !behaviour->callOperation(operation, argument))
    engine::log::error(m.component->displayName() + ": cannot call " + operation);
}

}  // namespace

bool musicSwitchOn() {
  return switchOn("music");
}

bool soundSwitchOn() {
  return switchOn("sound");
}

// Without a manager or a string field mmSound the clip stays empty, and the call is still
// attempted.
void playMenuMusic() {
  Manager m = findManager();
  std::string clip;
  if (m)
    if (auto* name =
            static_cast<std::string*>(fieldAddress(m, "mmSound", engine::FieldKind::String)))
      clip = *name;
  call("playMusic_Sound", clip);
}

void stopMusic() {
  call("stopMusic_Sound");
}

}  // namespace menu_sound
