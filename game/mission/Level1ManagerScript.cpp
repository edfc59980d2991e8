/*
 * Plays a typed-out briefing and then hands over to the game. The first frame starts the typing
 * sequence, which ends in StartGame whether the text ran out or was skipped. ObjectiveFinish links
 * the two sides: true lets the typing go on, and SkipEverything clears it for the sequence to
 * notice.
 */
#include "game/mission/Level1ManagerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"

KORVANE_REGISTER(Level1ManagerScript)

void Level1ManagerScript::describe(engine::TypeInfo<Level1ManagerScript>& t) {
  using M = Level1ManagerScript;
  t.field("player", &M::player)
      .field("playerspawnpoint", &M::playerspawnpoint)
      .field("extracamera", &M::extracamera)
      .field("ObjectiveMenu", &M::ObjectiveMenu)
      .field("ObjectiveText", &M::ObjectiveText)
      .field("ObjectiveTextString", &M::ObjectiveTextString)
      .field("GameSounds", &M::GameSounds)
      .field("clickSound", &M::clickSound)
      .namesClip()
      .field("ObjectiveFinish", &M::ObjectiveFinish)
      .operation("ActivateObjectiveScene", &M::ActivateObjectiveScene)
      .operation("SkipEverything", &M::SkipEverything)
      .operation("StartGame", &M::StartGame);
}

void Level1ManagerScript::started() {
  ActivateObjectiveScene();
}

void Level1ManagerScript::ActivateObjectiveScene() {
  if (ObjectiveMenu) ObjectiveMenu->setActive(true);
  ObjectiveFinish = true;
  startSequence(typing(ObjectiveTextString));
}

// The text is taken by value so that the sequence keeps its own copy across the waits.
engine::Sequence Level1ManagerScript::typing(std::string text) {
  co_await engine::seconds(kTypingDelaySeconds);
  for (char c : text) {
    co_await engine::seconds(kCharacterSeconds);
    // Checked after the wait, so a skip during the opening delay takes effect one character step
    // after that delay ends.
    if (!ObjectiveFinish) break;
    if (ObjectiveText) ObjectiveText->text += c;
    if (GameSounds && !clickSound.empty()) GameSounds->playOneShot(clickSound);
  }
  StartGame();
}

void Level1ManagerScript::SkipEverything() {
  ObjectiveFinish = false;
}

void Level1ManagerScript::StartGame() {
  // Only the reference changes here: `player` now names the spawn point object, which is then
  // switched on.
  player = playerspawnpoint;
  if (playerspawnpoint) playerspawnpoint->setActive(true);
  if (extracamera) extracamera->setActive(false);
}
