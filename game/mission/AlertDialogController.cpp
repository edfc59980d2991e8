/*
 * Copies the static MessageText into the panel's label on enabling; changing the text while the
 * panel is showing does not alter the label.
 */
#include "game/mission/AlertDialogController.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"

KORVANE_REGISTER(AlertDialogController)

void AlertDialogController::describe(engine::TypeInfo<AlertDialogController>& t) {
  t.field("Text", &AlertDialogController::Text);
}

void AlertDialogController::enabled() {
  if (Text) Text->text = MessageText;
}
