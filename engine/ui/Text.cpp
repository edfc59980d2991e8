/*
 * Describes the label's three fields by name and registers the type, nothing more.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeInfo.h"

namespace engine::ui {

void Text::describe(TypeInfo<Text>& t) {
  t.field("text", &Text::text).field("color", &Text::color).field("fontSize", &Text::fontSize);
}

KORVANE_REGISTER(Text)

}  // namespace engine::ui
