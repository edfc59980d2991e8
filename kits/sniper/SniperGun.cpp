/*
 * Gates one gun's firing and reloading through shared state: the round counts, the fire rhythm and
 * the reloading_ flag. A reload is a sequence that waits and then moves the rounds, and the flag
 * blocks shots until it finishes or is cancelled. Cancelling during the wait moves no rounds.
 */
#include "kits/sniper/SniperGun.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/bullet/AS_Bullet.h"

namespace kits::sniper {

void SniperGun::describe(engine::TypeInfo<SniperGun>& t) {
  using G = SniperGun;
  t.field("MagazineSize", &G::MagazineSize)
      .field("Rounds", &G::Rounds)
      .field("SpareRounds", &G::SpareRounds)
      .field("FireInterval", &G::FireInterval)
      .field("ReloadTime", &G::ReloadTime)
      .field("ZoomFieldsOfView", &G::ZoomFieldsOfView)
      .field("ScopeOffset", &G::ScopeOffset)
      .field("ScopeOffsetLimit", &G::ScopeOffsetLimit)
      .field("ProjectilePrefab", &G::ProjectilePrefab);
}

KORVANE_REGISTER(SniperGun)

bool SniperGun::Shoot(const glm::vec3& position, const glm::quat& rotation,
                      engine::SceneObject* owner) {
  const double now = world().time();
  // A refused shot returns before the rhythm or the round count is touched, so it costs nothing.
  if (reloading_ || Rounds <= 0 || !rhythm_.due(now)) return false;
  rhythm_.happened(now, FireInterval);
  --Rounds;
  if (ProjectilePrefab) {
    if (ProjectilePrefab->getComponent<bullet::AS_Bullet>()) {
      bullet::AS_Bullet::Fire(*ProjectilePrefab, position, rotation, owner);
    } else {
      world().instantiate(*ProjectilePrefab, position, rotation)->setActive(true);
    }
  }
  return true;
}

bool SniperGun::Reload() {
  // Asking again during a reload reports true without restarting the wait.
  if (reloading_) return true;
  if (Rounds >= MagazineSize || SpareRounds <= 0) return false;
  reload_ = startSequence(reloadSequence());
  reloading_ = static_cast<bool>(reload_);
  return reloading_;
}

engine::Sequence SniperGun::reloadSequence() {
  co_await engine::seconds(ReloadTime);
  // The amount is worked out after the wait. With a magazine of 5, 2 loaded and 20 spare, 3 move,
  // leaving 5 and 17; with 1 spare, only 1 moves. The inner max keeps an overfull magazine from
  // giving a negative amount.
  const int moved = std::min(SpareRounds, std::max(0, MagazineSize - Rounds));
  Rounds += moved;
  SpareRounds -= moved;
  reloading_ = false;
}

void SniperGun::CancelReload() {
  if (reloading_) stopSequence(reload_);
  reloading_ = false;
}

void SniperGun::disabled() {
  CancelReload();
}

void SniperGun::AdjustOffset(const glm::vec2& by) {
  // A negative limit counts as 0, which pins the offset to the centre and keeps the clamp range in
  // order.
  const float limit = std::max(0.0f, ScopeOffsetLimit);
  ScopeOffset = glm::clamp(ScopeOffset + by, glm::vec2(-limit), glm::vec2(limit));
}

}  // namespace kits::sniper
