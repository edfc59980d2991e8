/*
 * Drives the intro as a chain of callbacks: created() starts the timed briefing, the dialog
 * reports its end through activatePlayButton(), and the parachute reports its landing through
 * parachootReached(). The object passes itself as listener to both. Mode and level come from
 * GameConstants and are read again at each stage, so they must not change during the intro.
 */
#include "game/hunting/GameSceneManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "engine/ui/Text.h"
#include "game/hunting/DialogCreatorObjSecript.h"
#include "game/hunting/gameLevelManagerScript.h"
#include "game/hunting/movetoApointScript.h"
#include "game/state/GameConstants.h"

KORVANE_REGISTER(GameSceneManager)

namespace {
using engine::entry;
using engine::show;
}  // namespace

void GameSceneManager::describe(engine::TypeInfo<GameSceneManager>& t) {
  using G = GameSceneManager;
  t.field("parashoot", &G::parashoot)
      .field("AeroPlane", &G::AeroPlane)
      .field("gameSpawners", &G::gameSpawners)
      .field("gameGoals", &G::gameGoals)
      .field("SkipButton", &G::SkipButton)
      .field("PlayButton", &G::PlayButton)
      .field("ScenePlayer", &G::ScenePlayer)
      .field("LevelScenery", &G::LevelScenery)
      .field("MC1", &G::MC1)
      .field("DCOS", &G::DCOS)
      .field("GLMS", &G::GLMS)
      .field("LevelText", &G::LevelText)
      .operation("SkipButtonEvent", &G::SkipButtonEvent)
      .operation("PlayButtonEvent", &G::PlayButtonEvent)
      .operation("activatePlayButton", &G::activatePlayButton)
      .operation("StartJump", &G::StartJump)
      .operation("StartParashoot", &G::StartParashoot)
      .operation("parachootReached", &G::parachootReached);
}

// Both modes share one list: assault level 2 reads entry 8, while level 2 of another mode reads
// entry 2. Sniper briefings must therefore stay below index 6.
int GameSceneManager::dialogIndex(int mode, int level) {
  return mode == 1 ? level + kAssaultDialogOffset : level;
}

void GameSceneManager::created() {
  if (LevelText) LevelText->text = "LEVEL " + std::to_string(GameConstants::levelSelected + 1);
  show(SkipButton, false);
  show(PlayButton, false);
  // Only the selected entry is switched on and no other is hidden, so the remaining scenery has to
  // start inactive.
  if (engine::SceneObject* scenery = entry(LevelScenery, GameConstants::levelSelected))
    scenery->setActive(true);
  startSequence(briefing());
}

engine::Sequence GameSceneManager::briefing() {
  co_await engine::seconds(kSkipAfter);
  show(SkipButton, true);
  co_await engine::seconds(kDialogAfter);
  const int index = dialogIndex(GameConstants::modeSelected, GameConstants::levelSelected);
  // A missing briefing ends the sequence before any conversation starts, so this path never brings
  // up the play button; the skip button stays as the way on.
  if (index < 0 || index >= static_cast<int>(MC1.size())) {
    engine::log::error(sceneObject()->path() + ": no briefing " + std::to_string(index));
    co_return;
  }
  if (DCOS) DCOS->StartConversation(MC1[static_cast<std::size_t>(index)].MC1, this);
}

void GameSceneManager::activatePlayButton() {
  show(SkipButton, false);
  show(PlayButton, true);
}

// Disables the dialog component as well as its object; PlayButtonEvent() does the same in its own
// steps.
void GameSceneManager::stopDialog() {
  if (!DCOS) return;
  DCOS->setEnabled(false);
  DCOS->sceneObject()->setActive(false);
}

void GameSceneManager::PlayButtonEvent() {
  if (DCOS) DCOS->setEnabled(false);
  show(PlayButton, false);
  if (DCOS) DCOS->sceneObject()->setActive(false);
  StartJump();
}

void GameSceneManager::SkipButtonEvent() {
  stopDialog();
  StartParashoot();
}

// Only raises the animator flag. StartParashoot() is not called from here; it is registered as an
// operation so that it can be triggered by name.
void GameSceneManager::StartJump() {
  if (!ScenePlayer) return;
  if (auto* animator = ScenePlayer->getComponent<engine::Animator>())
    animator->setBool(kJumpParameter, true);
}

void GameSceneManager::StartParashoot() {
  show(SkipButton, false);
  show(PlayButton, false);
  if (parashoot) {
    // The mover gets its start, goal and listener before the parachute is shown. Levels index both
    // lists, so each needs an entry per level.
    if (auto* mover = parashoot->getComponent<movetoApointScript>())
      mover->ObjectSetter(entry(gameSpawners, GameConstants::levelSelected),
                          entry(gameGoals, GameConstants::levelSelected), this);
  }
  show(parashoot, true);
  show(AeroPlane, false);
}

void GameSceneManager::parachootReached() {
  if (GLMS) GLMS->StartLevel();
  show(parashoot, false);
}
