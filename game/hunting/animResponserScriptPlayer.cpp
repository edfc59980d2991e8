#include "game/hunting/animResponserScriptPlayer.h"

#include "game/hunting/GameSceneManager.h"

KORVANE_REGISTER(animResponserScriptPlayer)

void animResponserScriptPlayer::describe(engine::TypeInfo<animResponserScriptPlayer>& t) {
  t.field("GSM", &animResponserScriptPlayer::GSM).operation("SceneFinish", &animResponserScriptPlayer::SceneFinish);
}

void animResponserScriptPlayer::SceneFinish() {
  if (GSM) GSM->StartParashoot();
}
