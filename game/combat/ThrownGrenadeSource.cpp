// Tells every grenade that the player's weapons throw who threw it (the player's root
// object). Installed at program start.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/combat/vp_Grenade.h"
#include "kits/fp/vp_FPWeaponShooter.h"

namespace {
[[maybe_unused]] const bool kGrenadeSourceInstalled = [] {
  kits::fp::vp_FPWeaponShooter::setProjectileObserver(
      [](kits::fp::vp_FPWeaponShooter& shooter, engine::SceneObject& projectile) {
        if (auto* grenade = projectile.getComponent<vp_Grenade>())
          grenade->SetSource(shooter.transform()->root()->sceneObject());
      });
  return true;
}();
}  // namespace
