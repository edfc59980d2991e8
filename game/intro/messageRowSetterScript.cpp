/*
 * Exposes a message row's references by name and copies a speaker's picture into the row's
 * portrait.
 */
#include "game/intro/messageRowSetterScript.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

KORVANE_REGISTER(messageRowSetterScript)

void messageRowSetterScript::describe(engine::TypeInfo<messageRowSetterScript>& t) {
  t.field("Name", &messageRowSetterScript::Name)
      .field("Message", &messageRowSetterScript::Message)
      .field("Character", &messageRowSetterScript::Character);
}

void messageRowSetterScript::setImage(const engine::ui::Image* character) {
  if (!Character || !character) return;
  // Only these two properties are copied, so the rest of the row's own image settings stay as they
  // were.
  Character->sprite = character->sprite;
  Character->color = character->color;
}
