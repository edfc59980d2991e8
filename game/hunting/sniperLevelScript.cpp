/*
 * Registers the sniper level type and exposes the inherited player reference under the field name
 * playersniper.
 */
#include "game/hunting/sniperLevelScript.h"

KORVANE_REGISTER(sniperLevelScript)

void sniperLevelScript::describe(engine::TypeInfo<sniperLevelScript>& t) {
  using Rig = engine::Ref<engine::SceneObject> sniperLevelScript::*;
  t.field("playersniper", static_cast<Rig>(&HuntingLevelScript::player)).base<HuntingLevelScript>();
}
