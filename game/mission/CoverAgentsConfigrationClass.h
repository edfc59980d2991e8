#pragma once
// One spawn slot of a stage: where an enemy appears and which patrol route it is given.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/ai/Waypoints.h"

struct CoverAgentsConfigrationClass {
  static void describe(engine::TypeInfo<CoverAgentsConfigrationClass>& t);

  // The enemy takes this object's world position and rotation.
  engine::Ref<engine::SceneObject> spawnPoint;
  // The route handed to the enemy's waypoint follower.
  engine::Ref<kits::ai::Waypoints> AIWpointsObject;
};
