#pragma once
// A warning before harm: an enemy (a Mission soldier or a hunting target) that appears
// outside the player's view is announced by a marker pinned at the screen edge on its side
// and by a sound. The marker follows the enemy for `ShowSeconds` or until it comes into view
// or dies. One behaviour on the HUD canvas; its markers are images of the scene (the oldest
// warning gives its marker up when all are in use); the sound plays on its own audio source,
// at most once every `SoundGap` seconds.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Image.h"

class SpawnWarning : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<SpawnWarning>& t);

  std::vector<engine::Ref<engine::ui::Image>> Markers;
  std::string AlertClip;  // played on this object's audio source; empty for none
  float ShowSeconds = 2;
  float EdgeMargin = 70;  // pixels between a marker and the screen edge
  float SoundGap = 0.3f;

  // Enemies announced since the scene started.
  int announced() const { return announced_; }

 protected:
  void update() override;

 private:
  struct Warning {
    engine::Ref<engine::SceneObject> enemy;
    double until = 0;
    std::size_t marker = 0;
  };
  void look(engine::SceneObject& enemy, bool alive);
  void announce(engine::SceneObject& enemy);
  void place(Warning& w);

  std::vector<engine::Ref<engine::SceneObject>> known_;
  std::vector<Warning> warnings_;
  double lastSound_ = -1e9;
  int announced_ = 0;
};
