/*
 * Shows a stage's objective for a limited time: setting the text also starts a sequence that waits
 * and then switches the listed objects off.
 */
#include "game/mission/LevelObjectScript.h"

#include "engine/core/TypeInfo.h"

KORVANE_REGISTER(LevelObjectScript)

void LevelObjectScript::describe(engine::TypeInfo<LevelObjectScript>& t) {
  t.field("ObjectiveText", &LevelObjectScript::ObjectiveText)
      .field("LevelObjectDeactive", &LevelObjectScript::LevelObjectDeactive)
      .operation("ObjectiveDialogSetter", &LevelObjectScript::ObjectiveDialogSetter)
      .operation("SetObjectDeactive", &LevelObjectScript::SetObjectDeactive);
}

void LevelObjectScript::ObjectiveDialogSetter(const std::string& LevelObjective) {
  if (ObjectiveText) ObjectiveText->text = LevelObjective;
  startSequence(hideLater());
}

// Also registered as an operation, so the objects can be hidden before the countdown ends. Empty
// list entries are skipped.
void LevelObjectScript::SetObjectDeactive() {
  for (const auto& object : LevelObjectDeactive)
    if (object) object->setActive(false);
}

engine::Sequence LevelObjectScript::hideLater() {
  co_await engine::seconds(kShowSeconds);
  SetObjectDeactive();
}
