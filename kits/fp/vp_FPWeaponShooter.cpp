/*
 * Fires and reloads one weapon, using the inventory's unit bank as its magazine. While the attack
 * activity is on, update() calls TryFire() for the weapon in hand; a shot passes the rhythm and
 * ammunition checks, tells the fire observer, takes a round and spawns the projectile. The hub's
 * reload start leads to BeginReload(), whose timer ends in finishReload(), where the units are
 * moved and the activity is stopped. CancelReload() drops the timer without moving units, and
 * disabled() relies on it.
 */
#include "kits/fp/vp_FPWeaponShooter.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/bullet/AS_Bullet.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_FPWeaponHandler.h"
#include "kits/fp/vp_PlayerInventory.h"

namespace kits::fp {

void vp_FPWeaponShooter::describe(engine::TypeInfo<vp_FPWeaponShooter>& t) {
  using S = vp_FPWeaponShooter;
  t.field("ProjectilePrefab", &S::ProjectilePrefab)
      .field("ProjectileSpawnPoint", &S::ProjectileSpawnPoint)
      .field("ProjectileSpawnOffset", &S::ProjectileSpawnOffset)
      .field("ProjectileFiringRate", &S::ProjectileFiringRate)
      .field("ReloadDuration", &S::ReloadDuration)
      .operation("TryFire", &S::TryFire)
      .operation("BeginReload", &S::BeginReload)
      .operation("CancelReload", &S::CancelReload);
}

KORVANE_REGISTER(vp_FPWeaponShooter)

vp_FPWeaponShooter::FireObserver& vp_FPWeaponShooter::fireObserver() {
  // Made on first use and shared by all shooters, so one observer hears the shots of every weapon.
  static FireObserver o;
  return o;
}

vp_FPWeaponShooter::ProjectileObserver& vp_FPWeaponShooter::projectileObserver() {
  static ProjectileObserver o;
  return o;
}

vp_FPWeaponShooter::FireObserver vp_FPWeaponShooter::setFireObserver(FireObserver observer) {
  // Hands back the previous observer, so a caller can put it back afterwards.
  return std::exchange(fireObserver(), std::move(observer));
}

vp_FPWeaponShooter::ProjectileObserver vp_FPWeaponShooter::setProjectileObserver(
    ProjectileObserver observer) {
  return std::exchange(projectileObserver(), std::move(observer));
}

vp_PlayerInventory* vp_FPWeaponShooter::inventory() const {
  // Searches down from the root, hidden objects included, because the inventory need not be an
  // ancestor of the weapon.
  return transform()->root()->sceneObject()->getComponentInChildren<vp_PlayerInventory>(true);
}

vp_UnitBank* vp_FPWeaponShooter::magazine() const {
  const vp_FPWeapon* weapon = getComponent<vp_FPWeapon>();
  vp_PlayerInventory* inv = inventory();
  return weapon && inv ? inv->UnitBankOfItem(weapon->ItemName) : nullptr;
}

int vp_FPWeaponShooter::LoadedRounds() const {
  const vp_UnitBank* bank = magazine();
  return bank ? bank->Count : 0;
}

int vp_FPWeaponShooter::SpareRounds() const {
  const vp_UnitBank* bank = magazine();
  const vp_PlayerInventory* inv = inventory();
  // Counts the loose units of the bank's type; the rounds already in the magazine are what
  // LoadedRounds() gives.
  return bank && inv ? inv->GetUnitCount(bank->UnitType) : 0;
}

vp_FPPlayerEventHandler* vp_FPWeaponShooter::Player() const {
  return sceneObject()->getComponentInParent<vp_FPPlayerEventHandler>();
}

bool vp_FPWeaponShooter::inHand() const {
  vp_FPPlayerEventHandler* player = Player();
  const vp_FPWeapon* weapon = getComponent<vp_FPWeapon>();
  return player && weapon && player->CurrentWeapon() == weapon;
}

void vp_FPWeaponShooter::enabled() {
  if (vp_FPPlayerEventHandler* player = Player()) {
    // Remembered so that disabled() removes the listener from the same hub, even if the weapon has
    // been moved under another parent.
    listeningTo_ = player;
    player->Reload.Started.Add(this, [this] { onReloadStarted(); });
  }
}

void vp_FPWeaponShooter::disabled() {
  // Read before CancelReload() clears it. The activity is stopped only if this weapon was carrying
  // it out, so hiding an idle weapon does not end another one's reload.
  const bool wasReloading = reloading_;
  CancelReload();
  if (vp_FPPlayerEventHandler* player = listeningTo_.get()) {
    player->Reload.Started.Remove(this);
    if (wasReloading) player->Reload.TryStop();
  }
  listeningTo_.reset();
}

void vp_FPWeaponShooter::update() {
  vp_FPPlayerEventHandler* player = Player();
  if (player && player->Attack.Active() && inHand()) TryFire();
}

bool vp_FPWeaponShooter::TryFire() {
  if (reloading_) return false;
  const double now = world().time();
  if (!rhythm_.due(now)) return false;
  vp_UnitBank* bank = magazine();
  if (!bank) return false;
  // Counted before the ammunition check, so pulling the trigger on an empty magazine keeps to the
  // firing rate too.
  rhythm_.happened(now, ProjectileFiringRate);
  if (bank->Count <= 0) {
    if (vp_FPPlayerEventHandler* player = Player())
      if (auto* handler = player->getComponent<vp_FPWeaponHandler>())
        handler->OnAttempt_AutoReload();
    return false;
  }
  // The observer may run code that destroys this weapon, so the reference is checked before any
  // member is used again.
  engine::Ref<vp_FPWeaponShooter> self(this);
  if (const FireObserver& o = fireObserver()) o(*this);
  if (!self) return false;
  // Taken after the observer has run, so the observer still sees the count from before the shot.
  --bank->Count;
  lastShot_ = now;
  // A weapon with an audio source sounds its report with every shot.
  if (auto* sound = getComponent<engine::AudioSource>(); sound && !sound->clip.empty())
    sound->playOneShot(sound->clip);
  SpawnProjectiles();
  return true;
}

void vp_FPWeaponShooter::SpawnProjectiles() {
  if (!ProjectilePrefab) return;
  const engine::Transform* from = nullptr;
  // The spawn point is used if set, then the player's camera, so that shots follow the view, and
  // last the weapon itself.
  if (ProjectileSpawnPoint)
    from = &ProjectileSpawnPoint->transform();
  else if (auto* camera = sceneObject()->getComponentInParent<vp_FPCamera>())
    from = camera->transform();
  else
    from = transform();
  // The offset is in the local space of the chosen transform and turns with it.
  const glm::vec3 position = from->transformPoint(ProjectileSpawnOffset);
  const glm::quat rotation = from->rotation();
  engine::SceneObject* owner = transform()->root()->sceneObject();

  engine::SceneObject* projectile = nullptr;
  // Bullets are launched through their own Fire(), which gets the player's root as owner. If it
  // returns none, the projectile observer is not called.
  if (ProjectilePrefab->getComponent<bullet::AS_Bullet>()) {
    if (bullet::AS_Bullet* b =
            bullet::AS_Bullet::Fire(*ProjectilePrefab, position, rotation, owner))
      projectile = b->sceneObject();
  } else {
    projectile = world().instantiate(*ProjectilePrefab, position, rotation);
    // Makes sure the copy runs even when the prefab is kept switched off.
    projectile->setActive(true);
  }
  if (projectile)
    if (const ProjectileObserver& o = projectileObserver()) o(*this, *projectile);
}

void vp_FPWeaponShooter::onReloadStarted() {
  // Each enabled weapon listens to the same activity, but only the one in hand may answer.
  if (!inHand()) return;
  // A refused reload ends the activity at once, without waiting for the weapon handler's next
  // update.
  if (!BeginReload())
    if (vp_FPPlayerEventHandler* player = Player()) player->Reload.TryStop();
}

bool vp_FPWeaponShooter::BeginReload() {
  if (reloading_) return true;
  vp_UnitBank* bank = magazine();
  vp_PlayerInventory* inv = inventory();
  if (!bank || !inv || !bank->Reloadable) return false;
  // A magazine of 30 with 30 loaded is full and refuses, with 12 loaded it goes on; an unlimited
  // capacity never counts as full.
  if (bank->Capacity != vp_UnitBank::kUnlimited && bank->Count >= bank->Capacity) return false;
  if (inv->GetUnitCount(bank->UnitType) <= 0) return false;
  reloadTimer_ = vp_Timer::In(*this, ReloadDuration, [this] { finishReload(); });
  // Follows the timer's real state, so the shooter cannot stay blocked in TryFire() by a reload
  // that is not running.
  reloading_ = reloadTimer_.Active();
  reloadStart_ = world().time();
  return reloading_;
}

void vp_FPWeaponShooter::CancelReload() {
  reloadTimer_.Cancel();
  reloading_ = false;
}

void vp_FPWeaponShooter::finishReload() {
  // Cleared before the activity stops, so its listeners find the shooter ready to fire.
  reloading_ = false;
  // Bank and inventory are looked up again because either may have changed while the timer ran.
  if (vp_UnitBank* bank = magazine())
    if (vp_PlayerInventory* inv = inventory()) inv->TryReload(*bank);
  if (vp_FPPlayerEventHandler* player = Player()) player->Reload.TryStop();
}

}  // namespace kits::fp
