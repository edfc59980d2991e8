#pragma once
// On the animated player figure of the intro. Its animator's "complete" flag starts the
// jump; the jump lasts JumpSeconds, and its end (the animation's end event) calls
// SceneFinish, which starts the parachute drop.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

class GameSceneManager;

class animResponserScriptPlayer : public engine::Behaviour {
 public:
  static constexpr const char* kJumpParameter = "complete";

  static void describe(engine::TypeInfo<animResponserScriptPlayer>& t);
  engine::Ref<GameSceneManager> GSM;
  float JumpSeconds = 1.5f;  // length of the jump animation
  void SceneFinish();

 protected:
  void update() override;

 private:
  double jumpedAt_ = -1;
  bool finished_ = false;
};
