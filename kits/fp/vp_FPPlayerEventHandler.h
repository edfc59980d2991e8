#pragma once
// The player's event hub (on the player's root object): the shared state of the player that
// its components read and change, the activities that start and stop, and the messages they
// send each other.
//
// Components add listeners under their own address as owner key and remove them all with
// Unregister(this) when they are disabled.
#include <cstdint>
#include <glm/vec2.hpp>
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/fp/vp_Activity.h"
#include "kits/fp/vp_DamageInfo.h"
#include "kits/fp/vp_Message.h"

namespace kits::fp {

class vp_FPWeapon;
class vp_PlayerInventory;

class vp_FPPlayerEventHandler : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPPlayerEventHandler>& t);

  bool Pause = false;
  bool AllowGameplayInput = true;

  vp_Activity Dead{"Dead"};
  vp_Activity Run{"Run"};
  vp_Activity Jump{"Jump"};
  vp_Activity Crouch{"Crouch"};
  vp_Activity Zoom{"Zoom"};
  vp_Activity Attack{"Attack"};
  vp_Activity Reload{"Reload"};
  vp_Activity Interact{"Interact"};

  // A kick of the view; the sign picks the side.
  vp_Message<float> HeadImpact;
  // The screen flash of a damage record; none clears the flash. The record lives only for
  // the call: listeners copy what they keep.
  vp_Message<const vp_DamageInfo*> HUDDamageFlash;
  // Switches the camera between first- and third-person view.
  vp_Message<> CameraToggle3rdPerson;

  // What the input reader wants this frame: the move direction (x sideways, y forward, each
  // -1..1) and the look turn in degrees (x yaw to the right, y pitch upwards), after look
  // smoothing and sensitivity. The motor and the camera act on them.
  glm::vec2 InputMoveVector{0, 0};
  glm::vec2 InputSmoothLook{0, 0};

  void Register(const void* owner) { registered_.insert(owner); }
  // Removes the owner and every listener it added.
  void Unregister(const void* owner);
  bool IsRegistered(const void* owner) const { return registered_.count(owner) > 0; }

  // The player's current health as its damage handler keeps it (0 without one).
  float Health() const;

  // ---- weapons by slot (1 = first weapon under the player, 0 = none) ----
  // The player's weapons in slot order (hidden ones included). Kept while the world's
  // structure is unchanged; valid until the next change of it.
  const std::vector<vp_FPWeapon*>& Weapons() const;
  int CurrentWeaponIndex() const { return currentWeapon_; }
  vp_FPWeapon* CurrentWeapon() const;
  // Shows the weapon of `slot` and hides the others; false (nothing changed) for a slot the
  // player does not have.
  bool SetWeapon(int slot);
  // Rounds loaded in the current weapon.
  int CurrentWeaponAmmoCount() const;
  // Spare units of the current weapon's ammunition in the inventory.
  int CurrentWeaponClipCount() const;
  vp_PlayerInventory* Inventory() const;

 private:
  std::set<const void*> registered_;
  int currentWeapon_ = 0;
  mutable std::vector<vp_FPWeapon*> weapons_;
  mutable std::uint64_t weaponsVersion_ = 0;
  mutable bool weaponsKnown_ = false;
};

}  // namespace kits::fp
