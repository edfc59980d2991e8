// Tells every grenade that the player's weapons throw who threw it (the player's root
// object). Installed at program start.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/vp_Grenade.h"
#include "kits/fp/vp_FPWeaponShooter.h"

namespace {
[[maybe_unused]] const bool kGrenadeSourceInstalled = [] {
  kits::fp::vp_FPWeaponShooter::setProjectileObserver(
      [](kits::fp::vp_FPWeaponShooter& shooter, engine::GameObject& projectile) {
        if (auto* grenade = projectile.getComponent<vp_Grenade>())
          grenade->SetSource(shooter.transform()->root()->gameObject());
      });
  return true;
}();
}  // namespace
