#pragma once
// On the animated player figure of the intro: the end of its jump animation calls
// SceneFinish, which starts the parachute drop.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

class GameSceneManager;

class animResponserScriptPlayer : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<animResponserScriptPlayer>& t);
  engine::Ref<GameSceneManager> GSM;
  void SceneFinish();
};
