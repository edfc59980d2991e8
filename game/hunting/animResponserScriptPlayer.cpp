/*
 * Polls the figure's animator each frame, times the jump from the first frame its flag is seen,
 * and then has GSM start the drop. The finished_ flag keeps the timed path from firing twice.
 */
#include "game/hunting/animResponserScriptPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/hunting/GameSceneManager.h"

KORVANE_REGISTER(animResponserScriptPlayer)

void animResponserScriptPlayer::describe(engine::TypeInfo<animResponserScriptPlayer>& t) {
  t.field("GSM", &animResponserScriptPlayer::GSM)
      .field("JumpSeconds", &animResponserScriptPlayer::JumpSeconds)
      .operation("SceneFinish", &animResponserScriptPlayer::SceneFinish);
}

void animResponserScriptPlayer::update() {
  if (finished_) return;
  const auto* animator = getComponent<engine::Animator>();
  if (!animator || !animator->getBool(kJumpParameter)) return;
  // A negative value means the jump has not begun, so later frames keep the first time.
  if (jumpedAt_ < 0) jumpedAt_ = world().time();
  // The small margin keeps rounding in the time difference from costing an extra frame.
  if (world().time() - jumpedAt_ + 1e-6 >= JumpSeconds) {
    finished_ = true;
    SceneFinish();
  }
}

void animResponserScriptPlayer::SceneFinish() {
  if (GSM) GSM->StartParashoot();
}
