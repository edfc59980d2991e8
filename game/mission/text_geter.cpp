/*
 * Registers s as a field; started() overwrites it with the object's own Text.
 */
#include "game/mission/text_geter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

void text_geter::describe(engine::TypeInfo<text_geter>& t) {
  t.field("s", &text_geter::s);
}

KORVANE_REGISTER(text_geter)

void text_geter::started() {
  s = getComponent<engine::ui::Text>();
}
