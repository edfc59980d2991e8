#pragma once
// Watches a running hunting level frame by frame and writes what happens as transcript
// lines stamped with game time: the intro (the skip button, which it taps as a player would,
// and the landing), targets coming out and being killed, blows taken, and the complete or
// failed panel. Apart from the skip tap it only reads the scene.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class gameLevelManagerScript;
class HuntingLevelScript;

namespace engine {
class World;
}

namespace app::autoplay {

enum class HuntEnd { Running, Complete, Failed };

struct HuntCounts {
  int targets = 0;  // of the level
  int created = 0;
  int killed = 0;
  int timeLeft = 0;  // the countdown when the last target died (or at the end)
  float damageTaken = 0;
  float health = 0;
  std::string coins;  // as the complete panel shows them
};

class HuntWatch {
 public:
  HuntWatch(engine::World& world, std::ostream& out);

  // Looks at the scene after a frame; false while the scene has no hunting level manager.
  bool observe();
  void note(const std::string& text);

  HuntEnd end() const { return end_; }
  const HuntCounts& counts() const { return counts_; }

 private:
  void line(const std::string& text);
  void watchIntro();
  void watchLevel(HuntingLevelScript& level);
  void watchHealth(HuntingLevelScript& level);

  engine::World& world_;
  std::ostream& out_;
  std::vector<std::string> notes_;
  engine::Ref<gameLevelManagerScript> manager_;
  bool skipped_ = false;
  bool started_ = false;
  float lastHealth_ = -1;
  HuntCounts counts_;
  HuntEnd end_ = HuntEnd::Running;
};

}  // namespace app::autoplay
