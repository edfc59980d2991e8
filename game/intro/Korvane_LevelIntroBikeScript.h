#pragma once
// The intro placement of the player's vehicle: shows the level starter when created;
// PlayerIntroSceneSetup (a cutscene cue) keeps the start, heading and landing points, turns
// the vehicle one step toward the heading point, puts it at the start and switches to the
// first camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

class Korvane_LevelSceneManagerScript;

class Korvane_LevelIntroBikeScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Korvane_LevelIntroBikeScript>& t);

  engine::Ref<engine::SceneObject> start;
  engine::Ref<engine::SceneObject> GoToPoint;
  engine::Ref<engine::SceneObject> LandPoint;
  engine::Ref<engine::SceneObject> Cam1;
  engine::Ref<engine::SceneObject> Cam2;
  engine::Ref<engine::SceneObject> LevelStarter;

  // The rotation step is a spherical interpolation toward the look at GoToPointT, by the
  // last frame's duration. The fourth argument is not used.
  void PlayerIntroSceneSetup(engine::SceneObject* startT, engine::SceneObject* GoToPointT,
                             engine::SceneObject* LandPointT,
                             Korvane_LevelSceneManagerScript* CA_LSMST);

 protected:
  void created() override;
};
