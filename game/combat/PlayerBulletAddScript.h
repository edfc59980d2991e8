#pragma once
// The player's ammunition read-out ("loaded / spare" of the current weapon, every frame while
// enabled) and the grants of ammunition and grenades into the player's inventory.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Text.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_PlayerInventory.h"

class PlayerBulletAddScript : public engine::Behaviour {
 public:
  static constexpr const char* kBulletUnitType = "Bullet";
  static constexpr const char* kGrenadeUnitType = "GrenadeThrower";
  // A spare count of exactly this many counts as none (shown as 0, not reloaded from).
  static constexpr int kSpareCountedAsNone = 25;

  static void describe(engine::TypeInfo<PlayerBulletAddScript>& t);

  engine::Ref<kits::fp::vp_PlayerInventory> m_Inventory;   // receives the granted units
  engine::Ref<kits::fp::vp_PlayerInventory> theInventory;  // its unit banks are searched
  engine::Ref<engine::ui::Text> AmmoAmountText;
  engine::Ref<kits::fp::vp_FPPlayerEventHandler> m_FPPlayer;
  int value = 0;  // the spare count as last shown

  // Gives `ammo` spare units of firearm ammunition for every "Bullet" unit bank.
  void AddAmmo(int ammo);
  // Gives `ammo` grenades for every "GrenadeThrower" unit bank.
  void AddGernade(int ammo);

  // The spare count as the read-out shows it.
  static int shownSpareCount(int spare) { return spare == kSpareCountedAsNone ? 0 : spare; }

 protected:
  void created() override;
  void enabled() override;
  void disabled() override;
  void update() override;

 private:
  kits::fp::vp_FPPlayerEventHandler* FPPlayer();
  // Writes the loaded and spare counts of the weapon in hand into the read-out.
  void writeReadout();
  void giveForBanksOfType(const char* unitType, int amount);
};
