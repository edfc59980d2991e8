/*
 * Filters trigger contacts by the other object's layer and writes that object's name to the log,
 * leaving the game state unchanged.
 */
#include "game/combat/mace_action.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/Collider.h"

void mace_action::describe(engine::TypeInfo<mace_action>&) {}

KORVANE_REGISTER(mace_action)

void mace_action::onTriggerEnter(engine::Collider& other) {
  if (other.sceneObject()->layer != kTriggerLayer) return;
  engine::log::info("mace_action: " + other.sceneObject()->name);
}
