/*
 * Registers the two conversation record types and exposes their fields by name; a conversation
 * nests its messages through the list field MC1.
 */
#include "game/intro/MessageClass.h"

#include "engine/core/TypeInfo.h"

KORVANE_REGISTER(MessageClass)
KORVANE_REGISTER(MessageClassList)

void MessageClass::describe(engine::TypeInfo<MessageClass>& t) {
  t.field("Message", &MessageClass::Message)
      .field("name", &MessageClass::name)
      .field("MessageNumber", &MessageClass::MessageNumber);
}

void MessageClassList::describe(engine::TypeInfo<MessageClassList>& t) {
  t.field("MC1", &MessageClassList::MC1);
}
