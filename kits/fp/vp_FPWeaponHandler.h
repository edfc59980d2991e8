#pragma once
// The player's weapon handler (on the player's root object, beside the event hub): takes the
// weapon of a slot, optionally a start weapon, and ends a reload that no weapon carries out.
//
// Automatic reloading is left to the input: an automatic-reload attempt (a weapon fired
// empty) is answered with success and starts nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::fp {

class vp_FPPlayerEventHandler;
class vp_FPWeaponShooter;

class vp_FPWeaponHandler : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPWeaponHandler>& t);

  // Slot taken when the handler starts (0: none).
  int StartWeapon = 0;

  // Takes the weapon of `slot` (0: none). Taking the weapon already in hand changes nothing;
  // another weapon first ends the reload of the one in hand. False for a slot the player
  // does not have.
  bool SetWeapon(int slot);
  bool OnAttempt_AutoReload() { return true; }

  vp_FPPlayerEventHandler* Player() const;
  // The shooter of the weapon in hand (nullptr without one).
  vp_FPWeaponShooter* CurrentShooter() const;

 protected:
  void started() override;
  void update() override;
};

}  // namespace kits::fp
