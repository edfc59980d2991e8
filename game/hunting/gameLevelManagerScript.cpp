/*
 * Runs a hunting level from start to outcome: StartLevel switches on the chosen level object, and
 * the two activators compete to settle it through the shared levelendcheck flag, which the first
 * to get there clears. Completion is a timed sequence that fills the texts, pays the cash and
 * moves the saved progress on, while failure acts at once and swaps the player for the fail
 * figure. Pausing sets the time scale to 0, so resuming, going home and restarting each set it
 * back to 1.
 */
#include "game/hunting/gameLevelManagerScript.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/NumberText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/hunting/HuntingLevelScript.h"
#include "game/state/GameConstants.h"

KORVANE_REGISTER(gameLevelManagerScript)

namespace {
using engine::entry;
using engine::show;
}  // namespace

void gameLevelManagerScript::describe(engine::TypeInfo<gameLevelManagerScript>& t) {
  using M = gameLevelManagerScript;
  t.field("leveObjSniper", &M::leveObjSniper)
      .field("leveObjAssault", &M::leveObjAssault)
      .field("CompleteCharacter", &M::CompleteCharacter)
      .field("FailCharacter", &M::FailCharacter)
      .field("LevelCompleteObjectiveText", &M::LevelCompleteObjectiveText)
      .field("LevelCompleteResultText", &M::LevelCompleteResultText)
      .field("LevelCompleteCoinsText", &M::LevelCompleteCoinsText)
      .field("LevelFailObjectiveText", &M::LevelFailObjectiveText)
      .field("LevelComplete", &M::LevelComplete)
      .required()
      .field("LevelFail", &M::LevelFail)
      .required()
      .field("LevelPause", &M::LevelPause)
      .required()
      .field("ActionCamera", &M::ActionCamera)
      .field("levelendcheck", &M::levelendcheck)
      .field("LoadingScreen", &M::LoadingScreen)
      .field("AssaultController", &M::AssaultController)
      .field("SniperController", &M::SniperController)
      .operation("StartLevel", &M::StartLevel)
      .operation("LevelFailActivator", &M::LevelFailActivator)
      .operation("ActivatePause", &M::ActivatePause)
      .operation("DeActivatePause", &M::DeActivatePause)
      .operation("HomeJump", &M::HomeJump)
      .operation("LevelRestart", &M::LevelRestart);
}

// An error from the conversion gives an empty text, so the panel lines then carry no number.
std::string gameLevelManagerScript::coinsText(float coins) {
  char buffer[32];
  auto [end, ec] = engine::toChars(buffer, buffer + sizeof buffer, coins);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// A mode other than 0 or 1 has no level object, so callers must expect nullptr.
engine::SceneObject* gameLevelManagerScript::chosenLevelObject() const {
  if (GameConstants::modeSelected == kSniperMode)
    return entry(leveObjSniper, GameConstants::getSniperLevelSelected());
  if (GameConstants::modeSelected == kAssaultMode)
    return entry(leveObjAssault, GameConstants::getAssaultLevelSelected());
  return nullptr;
}

HuntingLevelScript* gameLevelManagerScript::chosenLevel() const {
  engine::SceneObject* level = chosenLevelObject();
  return level ? level->getComponent<HuntingLevelScript>() : nullptr;
}

void gameLevelManagerScript::StartLevel() {
  engine::SceneObject* level = chosenLevelObject();
  if (!level) {
    // Logged only for a known mode whose level was not found; with another mode there is nothing
    // to start and it returns quietly.
    if (GameConstants::modeSelected == kSniperMode || GameConstants::modeSelected == kAssaultMode)
      engine::log::error(sceneObject()->path() + ": the scene has no level for the saved choice");
    return;
  }
  level->setActive(true);
}

// The flag is not tested here but after the sequence's first wait, so a failure during that wait
// still takes the outcome.
void gameLevelManagerScript::LevelCompleteActivator(engine::SceneObject* point, float CoinsEarned,
                                                    int EnemyObjective) {
  startSequence(GameCompleteCoRoutine(point, CoinsEarned, EnemyObjective));
}

// point is held as a Ref because its object may be destroyed during the waits; a raw pointer kept
// in the coroutine would then dangle.
engine::Sequence gameLevelManagerScript::GameCompleteCoRoutine(
    engine::Ref<engine::SceneObject> point, float CoinsEarned, int EnemyObjective) {
  co_await engine::seconds(kCompletionSettleSeconds);
  if (!levelendcheck) co_return;
  // Cleared before anything is paid, so a second completion sequence stops at the test above and
  // cash and progress are given once.
  levelendcheck = false;
  if (LevelCompleteObjectiveText)
    LevelCompleteObjectiveText->text = "Brakkas Hunted " + std::to_string(EnemyObjective);
  if (LevelCompleteResultText)
    LevelCompleteResultText->text = "Coins Earned " + coinsText(CoinsEarned);
  if (LevelCompleteCoinsText) LevelCompleteCoinsText->text = coinsText(CoinsEarned);
  if (CompleteCharacter && point)
    CompleteCharacter->transform().setPosition(point->transform().position());
  // The cast drops the fraction: 12.75 coins are shown as 12.75 but add 12 to the cash.
  GameConstants::incrementCash(static_cast<int>(CoinsEarned));
  show(CompleteCharacter, true);
  show(point, false);
  if (GameConstants::modeSelected == kAssaultMode) {
    // Replaying an older level must not move progress: with progress at 3, finishing level 3
    // stores 4, while finishing level 2 stores nothing.
    if (GameConstants::levelSelected == GameConstants::getAssaultLevel())
      GameConstants::setAssaultLevel(GameConstants::levelSelected + 1);
  } else if (GameConstants::modeSelected == kSniperMode) {
    if (GameConstants::getSniperLevelSelected() == GameConstants::getSniperLevel())
      GameConstants::setSniperLevel(GameConstants::levelSelected + 1);
  }
  engine::log::info("hunting level complete: " + coinsText(CoinsEarned) + " coins, cash " +
                    std::to_string(GameConstants::getCash()));
  co_await engine::seconds(kCompletionPanelSeconds);
  show(LevelComplete, true);
}

void gameLevelManagerScript::LevelFailActivator() {
  if (!levelendcheck) return;
  // Closes the outcome at once, so a completion still in its first wait ends without paying and
  // repeated failure calls return above.
  levelendcheck = false;
  show(LevelFail, true);
  if (GameConstants::modeSelected != kSniperMode && GameConstants::modeSelected != kAssaultMode)
    return;
  HuntingLevelScript* level = chosenLevel();
  if (!level) return;
  level->LevelFailDeactivateController();
  // The figure takes the player's place before the player is hidden, raised by the level's own
  // lift: with the player at height 5 it stands at 6 in an assault level and at 5 in a sniper
  // level.
  if (FailCharacter && level->player) {
    const glm::vec3 at = level->player->transform().position();
    FailCharacter->transform().setPosition(at + glm::vec3(0, level->failFigureLift(), 0));
  }
  show(level->player, false);
  show(FailCharacter, true);
  level->LevelFailDeactivateController();
  if (LevelFailObjectiveText)
    LevelFailObjectiveText->text = " HUNT TARGET " + std::to_string(level->enemycount);
}

// Any mode that is not sniper gets the assault controls; the result may be null, which each caller
// checks.
engine::SceneObject* gameLevelManagerScript::currentControls() const {
  return GameConstants::modeSelected != kSniperMode ? AssaultController.get()
                                                    : SniperController.get();
}

void gameLevelManagerScript::ActivatePause() {
  show(ActionCamera, false);
  show(LevelPause, true);
  if (engine::SceneObject* controls = currentControls()) controls->setActive(false);
  // Stays at 0 until DeActivatePause, HomeJump or LevelRestart puts it back.
  engine::Time::setTimeScale(0);
}

void gameLevelManagerScript::DeActivatePause() {
  show(ActionCamera, true);
  show(LevelPause, false);
  if (engine::SceneObject* controls = currentControls()) controls->setActive(true);
  engine::Time::setTimeScale(1);
}

void gameLevelManagerScript::HomeJump() {
  if (engine::SceneObject* controls = currentControls()) controls->setActive(false);
  // A pause may have left the scale at 0, so it is restored before the next scene is loaded.
  engine::Time::setTimeScale(1);
  show(LoadingScreen, true);
  engine::Scenes::loadScene(kHomeBuildIndex);
}

// No method here sets levelendcheck back to true, so a new attempt relies on loading the gameplay
// scene again.
void gameLevelManagerScript::LevelRestart() {
  if (engine::SceneObject* controls = currentControls()) controls->setActive(false);
  engine::Time::setTimeScale(1);
  show(LoadingScreen, true);
  engine::Scenes::loadScene(kGameplayBuildIndex);
}
