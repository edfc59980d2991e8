/*
 * Settles which weapons the player carries by keeping one gun from each list, destroying the rest
 * and then sorting the survivors under the holder. The choices come from the game constants at the
 * moment of enabling.
 */
#include "game/combat/PlayerGunCheckPlayerScript.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/state/Korvane_GameConstants.h"

void PlayerGunCheckPlayerScript::describe(engine::TypeInfo<PlayerGunCheckPlayerScript>& t) {
  using S = PlayerGunCheckPlayerScript;
  t.field("PistolGun", &S::PistolGun)
      .field("AssaultGuns", &S::AssaultGuns)
      .field("Gernade", &S::Gernade)
      .field("playerGunSpawn", &S::playerGunSpawn);
}

KORVANE_REGISTER(PlayerGunCheckPlayerScript)

engine::SceneObject* PlayerGunCheckPlayerScript::equipOne(
    std::vector<engine::Ref<engine::SceneObject>>& guns, int selected) {
  engine::SceneObject* kept = nullptr;
  // An empty entry is skipped but keeps its place, so the other guns still match their shop index.
  for (std::size_t i = 0; i < guns.size(); ++i) {
    engine::SceneObject* gun = guns[i].get();
    if (!gun) continue;
    if (static_cast<int>(i) == selected) {
      gun->transform().setParent(&playerGunSpawn->transform(), false);
      kept = gun;
    } else {
      world().destroy(gun);
    }
  }
  return kept;
}

void PlayerGunCheckPlayerScript::enabled() {
  // equipOne uses the holder without a check of its own, so this test has to come first.
  if (!playerGunSpawn) return;
  engine::SceneObject* assault = equipOne(AssaultGuns, Korvane_GameConstants::getGunAssault());
  engine::SceneObject* pistol = equipOne(PistolGun, Korvane_GameConstants::getGunPistol());
  // Each weapon is moved to the last place in turn, which leaves them in loop order: knife,
  // assault, pistol, grenade becomes knife, pistol, assault, grenade.
  engine::Transform& holder = playerGunSpawn->transform();
  if (Gernade) Gernade->transform().setParent(&holder, false);
  // Slot order: pistol, assault gun, grenade thrower, after whatever else the holder holds.
  for (engine::SceneObject* gun : {pistol, assault, Gernade.get()})
    if (gun && gun->transform().parent() == &holder)
      gun->transform().setSiblingIndex(holder.childCount() - 1);
}
