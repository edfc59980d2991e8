#pragma once
// The parachute: when it starts it takes the drop point's pose; every frame it moves 0.5
// straight toward the landing point (a fixed step per frame), and once within 30 of it tells
// the intro it has landed. The distance left is the line's length less the steps taken, in
// double precision, so a drop point far from the origin lands on the same frame as one near
// it (float positions there would come out a hair above 30 and land a frame late).
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

class GameSceneManager;

class movetoApointScript : public engine::Behaviour {
 public:
  static constexpr float kArrivalDistance = 30;
  static constexpr float kStepPerFrame = 0.5f;

  static void describe(engine::TypeInfo<movetoApointScript>& t);

  engine::Ref<engine::SceneObject> spawnpoint;
  engine::Ref<engine::SceneObject> MoveToPoints;
  engine::Ref<GameSceneManager> GSM;
  bool check = true;

  // Called before the parachute is shown.
  void ObjectSetter(engine::SceneObject* spawn, engine::SceneObject* goal,
                    const engine::Ref<GameSceneManager>& manager);

 protected:
  void started() override;
  void update() override;

 private:
  glm::dvec3 from_{0, 0, 0};  // where the drop began
  long steps_ = 0;            // steps taken since
};
