#pragma once
// On the sniper rig: the rifle equipped in the hunting weapons panel ("SniperGun") is the
// one in hand when the rig comes into play (an index past the rig's guns keeps the first).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "kits/sniper/SniperGunHandler.h"

class EquippedSniperRifle : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<EquippedSniperRifle>& t);

  engine::Ref<kits::sniper::SniperGunHandler> Handler;  // none: the one on this object

 protected:
  void created() override;
};
