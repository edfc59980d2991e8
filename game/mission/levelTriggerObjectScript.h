#pragma once
// One stage of a level. Starting it shows the objective dialog and spawns one enemy per
// spawn slot; four seconds later every living enemy gets its marker pair and the
// remaining-enemy counter appears; three seconds after that the ammunition read-out comes
// on. When as many of its enemies have died as it has slots, the stage ends: its marker pairs
// and objective dialog copy are removed and the level moves on.
//
// Its soldiers hold fire while the level has the player's controls off (before they first
// come on, and during pause, failure and completion).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "game/combat/EnemyKillListener.h"
#include "game/mission/CoverAgentsConfigrationClass.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class ForestLevelScript;
class LevelObjectScript;
class StageHost;

class levelTriggerObjectScript : public engine::Behaviour, public EnemyKillListener {
 public:
  static constexpr double kMarkerDelaySeconds = 4;
  static constexpr double kAmmoDisplayDelaySeconds = 3;  // after the markers
  static constexpr const char* kEnemyMarkerLabel = "ENEMY";

  static void describe(engine::TypeInfo<levelTriggerObjectScript>& t);

  std::vector<engine::Ref<engine::SceneObject>> LevelEnemy;  // enemy templates
  int levelEnemyCount = 0;                                   // enemies of this stage dead
  std::string TriggerObjText;
  std::string TriggerPointerText;
  engine::Ref<engine::SceneObject> TriggerObjectiveText;
  engine::Ref<engine::SceneObject> OnScreenEnemyIndecators;
  engine::Ref<engine::SceneObject> OffScreenEnemyIndecators;
  engine::Ref<engine::SceneObject> parentOfIndicators;
  engine::Ref<LevelObjectScript> LOS;  // objective dialog template
  engine::Ref<ForestLevelScript> FLS;
  engine::Ref<engine::SceneObject> PlayerTarget;
  std::vector<engine::Ref<engine::SceneObject>> EnemySpawn;  // spawned enemies, in order
  engine::Ref<engine::ui::Text> EnemyCounter;
  std::vector<CoverAgentsConfigrationClass> CoverAgentSetupObj;  // spawn slots

  // Starts the stage with the level's enemy templates, the level and the player.
  void TriggerInitializer(const std::vector<engine::Ref<engine::SceneObject>>& LevelEnemyT,
                          const engine::Ref<ForestLevelScript>& FLST,
                          engine::SceneObject* PlayerTargetT);
  // One enemy of this stage died.
  void TriggerObjectEnemyKilled() override;
  // Switches the markers of every living enemy off.
  void EnemyNavigationSystemTrigger();
  void indicatorDeactive();

  // Shows or hides every enemy spawned for this stage, dead ones included.
  void setEnemiesActive(bool active);
  // Tells every soldier of this stage to hold fire or to fire at will.
  void setEnemiesHoldFire(bool hold);
  // Whether the stage has been cleared.
  bool ended() const { return ended_; }
  // The marker and dialog copies the stage has made and not removed yet.
  const std::vector<engine::Ref<engine::SceneObject>>& copies() const { return copies_; }

 private:
  // The level running this stage (FLS), as far as a stage needs it.
  StageHost* host() const;
  void showObjectiveDialog();
  void spawnEnemies();
  engine::Sequence markerSequence();
  // Copies the on-screen and off-screen marker templates into parentOfIndicators and writes
  // `label` into the on-screen copy's first child.
  void copyMarkers(const std::string& label, engine::SceneObject*& onScreen,
                   engine::SceneObject*& offScreen);
  void writeCounter();
  // The stage is cleared: its marker pairs and objective dialog copy go.
  void removeCopies();

  std::vector<engine::Ref<engine::SceneObject>> copies_;
  bool ended_ = false;
};
