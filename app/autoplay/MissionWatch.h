#pragma once
// Watches a running Mission level frame by frame and writes what happens as transcript
// lines stamped with game time: stages as they start, the touch controls coming on, weapon
// changes, head and body hits, kills, orbs picked up, damage taken, and the complete or
// failed panel. It only reads the scene; it never changes it.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class ForestLevelManagerScript;

namespace engine {
class World;
}

namespace app::autoplay {

enum class MissionEnd { Running, Complete, Failed };

// What the level-complete panel worked out.
struct Tally {
  int base = 0;
  int headShotGoal = 0, orbGoal = 0;
  bool headShotsMet = false, orbsMet = false, accuracyMet = false;
  int reward = 0;
};

// Counts over the watched mission (the game's own play counters run from launch; these
// are the differences since the watch began).
struct MissionCounts {
  int stagesStarted = 0;
  int kills = 0;
  int headShots = 0;
  int bodyShots = 0;
  int orbs = 0;
  int shotsFired = 0;
  float damageTaken = 0;
  float health = 0;
};

class MissionWatch {
 public:
  MissionWatch(engine::World& world, std::ostream& out);

  // Looks at the scene after a frame and writes the lines of what changed. False while the
  // loaded scene has no level manager.
  bool observe();
  // An event from outside the scene (the pilot's gestures during a frame), stamped now and
  // written after the lines of what the frame changed, which it answers.
  void note(const std::string& text);

  MissionEnd end() const { return end_; }
  const MissionCounts& counts() const { return counts_; }
  // The complete panel's tally (valid once the level is complete).
  const Tally& tally() const { return tally_; }

 private:
  void line(const std::string& text);
  ForestLevelManagerScript* manager();
  void watchStages(ForestLevelManagerScript& manager);
  void watchEnemies(ForestLevelManagerScript& manager);
  void watchPlayer(ForestLevelManagerScript& manager);
  void watchCounters();
  void watchPanels(ForestLevelManagerScript& manager);
  void readTally(ForestLevelManagerScript& manager);

  engine::World& world_;
  std::ostream& out_;
  std::vector<std::string> notes_;
  engine::Ref<ForestLevelManagerScript> manager_;
  int stagesSeen_ = 0;
  std::vector<engine::Ref<engine::SceneObject>> dead_;
  bool controlsShown_ = false;
  int weaponSlot_ = 0;
  float lastHealth_ = -1;
  int headShootAtStart_ = 0, bodyShotAtStart_ = 0, orbsAtStart_ = 0, bulletsAtStart_ = 0;
  MissionCounts counts_;
  MissionEnd end_ = MissionEnd::Running;
  Tally tally_;
};

}  // namespace app::autoplay
