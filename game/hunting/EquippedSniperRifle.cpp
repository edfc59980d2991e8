#include "game/hunting/EquippedSniperRifle.h"

#include "game/state/GameConstants.h"

KORVANE_REGISTER(EquippedSniperRifle)

void EquippedSniperRifle::describe(engine::TypeInfo<EquippedSniperRifle>& t) {
  t.field("Handler", &EquippedSniperRifle::Handler);
}

void EquippedSniperRifle::created() {
  if (!Handler) Handler = getComponent<kits::sniper::SniperGunHandler>();
  if (!Handler) return;
  const int gun = GameConstants::getGunSniper();
  const int guns = static_cast<int>(Handler->Guns.size());
  // The handler finds its guns when it is created; without a list yet, trust the index.
  Handler->CurrentGun = gun >= 0 && (guns == 0 || gun < guns) ? gun : 0;
}
