// Counts every shot of the player's weapons (any weapon, grenade throws included) into the
// play counters, just before the shot is fired. Installed at program start.
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/fp/vp_FPWeaponShooter.h"

namespace {
[[maybe_unused]] const bool kShotTallyInstalled = [] {
  kits::fp::vp_FPWeaponShooter::setFireObserver(
      [](kits::fp::vp_FPWeaponShooter&) { ++Korvane_GameScoreManagerScript::BulletsFired; });
  return true;
}();
}  // namespace
