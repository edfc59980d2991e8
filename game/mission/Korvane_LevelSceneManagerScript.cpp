/*
 * Puts the game time scale back to 1 whatever it was before, through an operation registered under
 * its method name.
 */
#include "game/mission/Korvane_LevelSceneManagerScript.h"

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

KORVANE_REGISTER(Korvane_LevelSceneManagerScript)

void Korvane_LevelSceneManagerScript::describe(
    engine::TypeInfo<Korvane_LevelSceneManagerScript>& t) {
  t.operation("ResumeLevelPopup", &Korvane_LevelSceneManagerScript::ResumeLevelPopup);
}

void Korvane_LevelSceneManagerScript::ResumeLevelPopup() {
  engine::Time::setTimeScale(1);
}
