#pragma once
// Fires the weapon on the same object while the player's attack activity is on and this
// weapon is in hand: one round from the magazine (the inventory's unit bank of the weapon's
// item) per shot, at most one shot per ProjectileFiringRate seconds of game time, each shot
// firing a copy of ProjectilePrefab from the view (or ProjectileSpawnPoint). A template that
// carries the bullet kit's bullet is fired as a bullet, shot by the player (its colliders are
// not hit); any other template is copied and shown. Firing with an empty magazine makes an
// automatic-reload attempt at the weapon handler and fires nothing.
//
// Reloading: when the player's reload activity starts while this weapon is in hand and can
// take rounds (not full, spare units in the inventory), the reload runs for ReloadDuration
// seconds of game time, then moves spare units into the magazine and ends the activity.
// Otherwise the activity ends at once. Putting the weapon away cancels its reload.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Rhythm.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/fp/vp_Timer.h"

namespace kits::fp {

class vp_FPPlayerEventHandler;
class vp_FPWeapon;
class vp_PlayerInventory;
struct vp_UnitBank;

class vp_FPWeaponShooter : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPWeaponShooter>& t);

  engine::Ref<engine::SceneObject> ProjectilePrefab;  // none: shots fire nothing visible
  // Where shots leave from, along its forward axis; none: the player's camera, else this
  // object.
  engine::Ref<engine::SceneObject> ProjectileSpawnPoint;
  glm::vec3 ProjectileSpawnOffset{0, 0, 0};  // in the spawn point's local space
  float ProjectileFiringRate = 0.3f;         // seconds between shots
  float ReloadDuration = 1.5f;               // seconds

  // Told before every shot, whatever the weapon. Returns the observer it replaces.
  using FireObserver = std::function<void(vp_FPWeaponShooter& shooter)>;
  static FireObserver setFireObserver(FireObserver observer);
  // Told about every projectile right after it is created and shown.
  using ProjectileObserver =
      std::function<void(vp_FPWeaponShooter& shooter, engine::SceneObject& projectile)>;
  static ProjectileObserver setProjectileObserver(ProjectileObserver observer);

  // Rounds in the weapon's magazine (0 without a magazine).
  int LoadedRounds() const;
  // Spare units of the magazine's ammunition in the player's inventory.
  int SpareRounds() const;

  // Fires one shot if the fire rate and the magazine allow; true when a shot was fired.
  bool TryFire();
  // Starts a reload if the weapon can take rounds; true when one runs (or already ran).
  bool BeginReload();
  void CancelReload();
  bool Reloading() const { return reloading_; }
  // Game times of the last shot fired and of the running reload's start; negative before
  // the first.
  double LastShotTime() const { return lastShot_; }
  double ReloadStartTime() const { return reloadStart_; }
  // The player whose weapon this is (nullptr when it is not under a player).
  vp_FPPlayerEventHandler* Player() const;

 protected:
  void enabled() override;
  void disabled() override;
  void update() override;

  // Creates the shot's projectile.
  virtual void SpawnProjectiles();

 private:
  static FireObserver& fireObserver();
  static ProjectileObserver& projectileObserver();
  vp_UnitBank* magazine() const;
  vp_PlayerInventory* inventory() const;
  bool inHand() const;
  void onReloadStarted();
  void finishReload();

  engine::Rhythm rhythm_;
  double lastShot_ = -1, reloadStart_ = -1;
  bool reloading_ = false;
  vp_Timer::Handle reloadTimer_;
  engine::Ref<vp_FPPlayerEventHandler> listeningTo_;
};

}  // namespace kits::fp
