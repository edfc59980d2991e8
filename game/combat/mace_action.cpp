#include "game/combat/mace_action.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

KORVANE_REGISTER(mace_action)

void mace_action::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->layer != kTriggerLayer) return;
  engine::log::info("mace_action: " + other.gameObject()->name);
}
