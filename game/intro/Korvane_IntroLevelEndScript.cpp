/*
 * Reveals the skip control some time after each enabling and gives the intro a single exit to the
 * menu.
 */
#include "game/intro/Korvane_IntroLevelEndScript.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene/Scenes.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(Korvane_IntroLevelEndScript)

void Korvane_IntroLevelEndScript::describe(engine::TypeInfo<Korvane_IntroLevelEndScript>& t) {
  t.field("SkipButton", &Korvane_IntroLevelEndScript::SkipButton)
      .operation("JumpToMenu", &Korvane_IntroLevelEndScript::JumpToMenu);
}

void Korvane_IntroLevelEndScript::enabled() {
  startSequence(showSkip());
}

engine::Sequence Korvane_IntroLevelEndScript::showSkip() {
  co_await engine::seconds(kSkipDelaySeconds);
  if (SkipButton) SkipButton->setActive(true);
}

void Korvane_IntroLevelEndScript::JumpToMenu() {
  // Done before the load is requested, so the first-run values are stored by the time the menu's
  // objects are created.
  Korvane_GameConstants::firstRunSetup();
  engine::Scenes::loadScene(kMenuScene);
}
