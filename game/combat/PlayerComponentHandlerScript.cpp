/*
 * Turns a trigger contact with an orb into one more on a static tally, then removes the orb;
 * contacts with other objects are dropped by name.
 */
#include "game/combat/PlayerComponentHandlerScript.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/state/Korvane_GameScoreManagerScript.h"

void PlayerComponentHandlerScript::describe(engine::TypeInfo<PlayerComponentHandlerScript>& t) {
  using S = PlayerComponentHandlerScript;
  t.field("PauseMenu", &S::PauseMenu)
      .field("ColleckSound", &S::ColleckSound)
      .namesClip()
      .field("ASSSS", &S::ASSSS)
      .operation("UpdatePause", &S::UpdatePause);
}

KORVANE_REGISTER(PlayerComponentHandlerScript)

void PlayerComponentHandlerScript::onTriggerEnter(engine::Collider& other) {
  // The name may hold the orb text anywhere, so "EnemyOrb(Clone)" passes as well.
  engine::SceneObject* orb = other.sceneObject();
  // An orb already taken this frame may still touch another of the player's colliders.
  if (orb->destroyPending() || orb->name.find(kOrbName) == std::string::npos) return;
  // Only the sound depends on the source; without one the orb still counts.
  if (ASSSS) ASSSS->playOneShot(ColleckSound);
  ++Korvane_GameScoreManagerScript::OrbsCollected;
  engine::log::info("Orbs Collected " +
                    std::to_string(Korvane_GameScoreManagerScript::OrbsCollected));
  // Leaves the orb pending, which is what the check above finds on a second contact.
  world().destroy(orb);
}
