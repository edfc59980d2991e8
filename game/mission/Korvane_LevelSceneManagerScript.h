#pragma once
// A mission scene's resume control: ResumeLevelPopup() sets the game time scale back to 1.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class Korvane_LevelSceneManagerScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Korvane_LevelSceneManagerScript>& t);
  void ResumeLevelPopup();
};
