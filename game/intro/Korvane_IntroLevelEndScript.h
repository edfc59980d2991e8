#pragma once
// The intro's way out: the skip control appears 3.8 s (game time) after this is enabled;
// JumpToMenu() (the skip control and the end of the cutscene) performs the first-run set-up
// (nothing after the first run) and loads "KorvaneMainMenu".
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

class Korvane_IntroLevelEndScript : public engine::Behaviour {
 public:
  static constexpr double kSkipDelaySeconds = 3.8;
  static constexpr const char* kMenuScene = "KorvaneMainMenu";

  static void describe(engine::TypeInfo<Korvane_IntroLevelEndScript>& t);

  engine::Ref<engine::SceneObject> SkipButton;  // hidden in the scene until shown here

  void JumpToMenu();

 protected:
  void enabled() override;

 private:
  engine::Sequence showSkip();
};
