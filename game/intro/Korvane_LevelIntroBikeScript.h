#pragma once
// The intro placement of the player's vehicle: shows the level starter when created;
// PlayerIntroSceneSetup (a cutscene cue) keeps the start, heading and landing points, turns
// the vehicle one step toward the heading point, puts it at the start and switches to the
// first camera.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

class Korvane_LevelSceneManagerScript;

class Korvane_LevelIntroBikeScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Korvane_LevelIntroBikeScript>& t);

  engine::Ref<engine::GameObject> start;
  engine::Ref<engine::GameObject> GoToPoint;
  engine::Ref<engine::GameObject> LandPoint;
  engine::Ref<engine::GameObject> Cam1;
  engine::Ref<engine::GameObject> Cam2;
  engine::Ref<engine::GameObject> LevelStarter;

  // The rotation step is a spherical interpolation toward the look at GoToPointT, by the
  // last frame's duration. The fourth argument is not used.
  void PlayerIntroSceneSetup(engine::GameObject* startT, engine::GameObject* GoToPointT,
                             engine::GameObject* LandPointT,
                             Korvane_LevelSceneManagerScript* CA_LSMST);

 protected:
  void awake() override;
};
