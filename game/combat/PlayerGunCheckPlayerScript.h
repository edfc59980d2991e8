#pragma once
// Equips the Mission player, when enabled, with the pistol and assault gun selected in the
// shop and the grenade thrower: the selected guns move under the weapon holder
// (playerGunSpawn) in the order assault gun, pistol, grenade thrower, keeping their local
// poses; the unselected guns are removed. The holder's weapons are then ordered pistol,
// assault gun, grenade thrower, because the player's weapon slots (1, 2, 3) follow the
// order of the weapons under the player.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

class PlayerGunCheckPlayerScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<PlayerGunCheckPlayerScript>& t);

  std::vector<engine::Ref<engine::SceneObject>> PistolGun;    // by pistol index
  std::vector<engine::Ref<engine::SceneObject>> AssaultGuns;  // by assault gun index
  engine::Ref<engine::SceneObject> Gernade;                   // the grenade thrower
  engine::Ref<engine::SceneObject> playerGunSpawn;            // the weapon holder

 protected:
  void enabled() override;

 private:
  // Moves the selected gun of the list under the holder and removes the others; returns the
  // selected gun (nullptr when the index has none).
  engine::SceneObject* equipOne(std::vector<engine::Ref<engine::SceneObject>>& guns, int selected);
};
