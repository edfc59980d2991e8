/*
 * Sets up one hunting level from nothing and plays it out to a verdict. Each run clears the
 * preferences, starts its own session, applies the first-run set-up and the mode and level choice,
 * and only then loads the gameplay scene. A HuntWatch follows the scene while the pilot plays, and
 * its end state and counts become the result.
 */
#include "app/autoplay/HuntingLevelPlay.h"

#include <ostream>

#include "app/Session.h"
#include "app/autoplay/HuntWatch.h"
#include "app/autoplay/PlayToEnd.h"
#include "app/pilot/HuntingPilot.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/hunting/LevelSelectController.h"
#include "game/hunting/MainMenu.h"
#include "game/state/GameConstants.h"

namespace app::autoplay {

// Any mode other than kHuntingSniper comes out as "assault"; the number is not checked.
const char* huntingName(int mode) {
  return mode == kHuntingSniper ? "sniper" : "assault";
}

bool playOneHuntingLevel(const AppOptions& options, int mode, int level, double timeLimit,
                         bool idle, pilot::Skill skill, LevelResult& r, std::ostream& err) {
  r.hunting = mode;
  r.level = level;
  r.seed = options.seed;
  engine::Prefs::store().clear();
  std::ostream quiet(nullptr);
  Session session(options, quiet, err);
  if (!session.start(PrefsAccess::None)) return false;
  engine::World& world = session.world();
  const int sceneIndex = world.buildIndexOf(LevelSelectController::kGameplayScene);
  if (sceneIndex < 0) {
    err << session.buildFile() << ": the build order has no scene \"Gameplay\"\n";
    return false;
  }
  MainMenu::FirstRunSetUp();
  GameConstants::modeSelected = mode;
  GameConstants::levelSelected = level;
  if (mode == kHuntingSniper)
    GameConstants::setSniperLevelSelected(level);
  else
    GameConstants::setAssaultLevelSelected(level);
  if (!world.loadSceneNow(sceneIndex)) {
    err << session.sceneFilePath(sceneIndex) << ": cannot load the scene \"Gameplay\"\n";
    return false;
  }
  HuntWatch watch(world, quiet);
  // This first look proves that the scene has a level manager before the pilot is fetched.
  if (!watch.observe()) {
    err << session.sceneFilePath(sceneIndex) << ": the scene has no hunting level\n";
    return false;
  }
  pilot::HuntingPilot& pilot = pilot::HuntingPilot::of(world);
  pilot.setSkill(skill, options.seed);
  pilot.setOn(!idle);
  playToEnd(world, watch, HuntEnd::Running, timeLimit, "the hunting scene", r);
  pilot.setOn(false);
  // A run cut short leaves the watch at Running, so it counts as not won, just like a failed
  // level.
  r.won = watch.end() == HuntEnd::Complete;
  r.kills = watch.counts().killed;
  r.damageTaken = watch.counts().damageTaken;
  return true;
}

}  // namespace app::autoplay
