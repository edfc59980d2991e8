#pragma once
// Shows the chosen mode's objects and the chosen level's scenery in the hunting gameplay
// scene, with the level's label ("Sniper Level: n" / "Assault Level: n", counted from 1).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"

class GameplayManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<GameplayManager>& t);

  engine::Ref<engine::ui::Text> LevelText;
  std::vector<engine::Ref<engine::SceneObject>> LevelTypes;
  std::vector<engine::Ref<engine::SceneObject>> SniperLevels;
  std::vector<engine::Ref<engine::SceneObject>> AssaultLevels;

 protected:
  void started() override;
};
