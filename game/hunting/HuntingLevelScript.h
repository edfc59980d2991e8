#pragma once
// One hunting level (on its level object; sniperLevelScript and assaultLevelPlayerScript
// are its two kinds, which differ only in their settings). When the level object is first
// shown it places and shows the player rig, shows the touch controls and the targets left,
// and starts two sequences:
//   - spawning: wait a whole number of seconds from spawnmin to spawnMax - 1, show the rig,
//     and while fewer than enemycount targets exist, copy a random template under a random
//     spawn point, aim it at the rig, give it a marker pair and show it; again;
//     once half of the targets have been created the pauses shorten once by the kind's
//     speed-up (unless WaveEnemySpawnerCheck);
//   - countdown: each second LevelTimer falls by one and is shown; a second after 0 is
//     shown the level fails (101 s with the default 100) and the controls are hidden.
// Both end once the level manager has settled the outcome: nothing spawns after it (the
// rig stays as the result left it) and the countdown stops where it stood.
// Each reported kill counts; the last one completes the level (coins, progress, panel).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/hunting/EnemyHitListener.h"
class HuntingLevelHost;
class gameLevelManagerScript;

class HuntingLevelScript : public engine::Behaviour, public EnemyHitListener {
 public:
  static constexpr double kTickSeconds = 1;

  static void describe(engine::TypeInfo<HuntingLevelScript>& t);

  engine::Ref<engine::SceneObject> player;  // the rig (playersniper / playerassault)
  engine::Ref<engine::SceneObject> gameSpawners;
  std::vector<engine::Ref<engine::SceneObject>> EnemySpawnpoint;
  std::vector<engine::Ref<engine::SceneObject>> brakkaEnemy;
  int enemycount = 0;
  int counter = 0;   // created
  int counter1 = 0;  // killed
  int LevelTimer = 100;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<gameLevelManagerScript> GLMS;
  int spawnMax = 10;
  int spawnmin = 5;
  bool WaveEnemySpawnerCheck = false;
  engine::Ref<engine::SceneObject> OnscreenImage;
  engine::Ref<engine::SceneObject> OffScreenImage;
  engine::Ref<engine::SceneObject> parentOfIndicators;
  engine::Ref<engine::Camera> cameraPPP;
  engine::Ref<engine::SceneObject> controlCanvas;
  float LevelCompleteCoins = 0;
  engine::Ref<engine::ui::Text> LevelEnemyCounterText;
  bool enemystatecheck = true;

  // The kind's settings: how much the one-time speed-up lowers the spawn bounds, and how
  // far above the rig's place the failure figure stands.
  virtual int spawnMaxSpeedUp() const = 0;
  virtual int spawnMinSpeedUp() const = 0;
  virtual float failFigureLift() const = 0;

  void levelEnemyHit() override;
  void LevelComplete();
  void LevelFail();
  void LevelFailDeactivateController();
  engine::Sequence spawnSequence();
  engine::Sequence countdown();
  // One spawn pause, whole seconds (applies the speed-up first when due).
  int nextSpawnPause();
  // The level manager has settled the outcome (complete or failed).
  bool settled() const;

 protected:
  void started() override;

 private:
  void spawnOne();
  // The level manager (GLMS), as far as a level needs it.
  HuntingLevelHost* host() const;
};
