/*
 * Ties the rig's death to the level's failure: once the base level has started, it listens to the
 * hub's Dead state until this component is destroyed.
 */
#include "game/hunting/assaultLevelPlayerScript.h"

#include "kits/fp/vp_FPPlayerEventHandler.h"

KORVANE_REGISTER(assaultLevelPlayerScript)

void assaultLevelPlayerScript::describe(engine::TypeInfo<assaultLevelPlayerScript>& t) {
  using Rig = engine::Ref<engine::SceneObject> assaultLevelPlayerScript::*;
  t.field("playerassault", static_cast<Rig>(&HuntingLevelScript::player))
      .base<HuntingLevelScript>();
}

void assaultLevelPlayerScript::started() {
  HuntingLevelScript::started();
  // The player's damage handler starts the hub's dead state when health runs out.
  if (auto* hub = player ? player->getComponent<kits::fp::vp_FPPlayerEventHandler>() : nullptr) {
    // Registered under this, the key destroyed() passes to take it off again, since the lambda
    // holds a raw pointer to the level.
    hub->Dead.Started.Add(this, [this] { LevelFail(); });
    hub_ = hub;
  }
}

void assaultLevelPlayerScript::destroyed() {
  if (hub_) hub_->Dead.RemoveListeners(this);
}
