/*
 * Turns single player features on or off by enabling one component for each. The four public
 * functions differ only in the component type they pass to the shared templates, keep no state and
 * do not depend on one another.
 */
#include "game/mission/PlayerControlSwitch.h"

#include "engine/core/SceneObject.h"
#include "game/combat/PlayerBulletAddScript.h"
#include "kits/fp/vp_FPCrosshair.h"
#include "kits/fp/vp_FPInput.h"
#include "kits/fp/vp_FPInteractManager.h"

namespace player_controls {
namespace {

template <class T>
T* findOn(const engine::SceneObject& player) {
  if (T* c = player.getComponent<T>()) return c;
  return player.getComponentInChildren<T>(true);
}

// A player without the component is left as it is, so callers need not check for it first.
template <class T>
void setEnabled(engine::SceneObject& player, bool enabled) {
  if (T* c = findOn<T>(player)) c->setEnabled(enabled);
}

}  // namespace

void setInputEnabled(engine::SceneObject& player, bool enabled) {
  setEnabled<kits::fp::vp_FPInput>(player, enabled);
}

void setCrosshairEnabled(engine::SceneObject& player, bool enabled) {
  setEnabled<kits::fp::vp_FPCrosshair>(player, enabled);
}

void allowInteraction(engine::SceneObject& player, bool enabled) {
  setEnabled<kits::fp::vp_FPInteractManager>(player, enabled);
}

void setAmmoDisplayEnabled(engine::SceneObject& player, bool enabled) {
  setEnabled<PlayerBulletAddScript>(player, enabled);
}

}  // namespace player_controls
