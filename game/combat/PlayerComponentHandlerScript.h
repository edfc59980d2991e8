#pragma once
// On the player: collects the orbs that dead enemies drop when the player walks into them,
// with a pickup sound, and counts them into the mission tally.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

class PlayerComponentHandlerScript : public engine::Behaviour {
 public:
  // Part of the name of every orb (copies carry a suffix).
  static constexpr const char* kOrbName = "EnemyOrb";

  static void describe(engine::TypeInfo<PlayerComponentHandlerScript>& t);

  engine::Ref<engine::SceneObject> PauseMenu;  // not used
  std::string ColleckSound;                    // the pickup clip
  engine::Ref<engine::AudioSource> ASSSS;      // plays it

  void UpdatePause() {}

 protected:
  void onTriggerEnter(engine::Collider& other) override;
};
