/*
 * Computes each active shooting weapon's pose from its shot and reload times. The pose is rebuilt
 * from the identity on every call, so no motion accumulates and an idle weapon returns to rest.
 */
#include "kits/fp/WeaponPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Visual.h"
#include "kits/fp/vp_FPWeaponShooter.h"

namespace kits::fp {
namespace {

constexpr double kKickSeconds = 0.12;
constexpr float kPi = 3.14159265f;

}  // namespace

glm::mat4 weaponKick(double sinceShot, double reload) {
  glm::mat4 m{1};
  if (reload >= 0) {
    // The sine rises from 0 to 1 at half the reload and falls back, so the weapon ends where it
    // began.
    const float dip = std::sin(kPi * float(std::clamp(reload, 0.0, 1.0)));
    m = glm::translate(m, {0, -0.1f * dip, -0.03f * dip});
    m = glm::rotate(m, 0.7f * dip, {1, 0, 0});
    m = glm::rotate(m, 0.5f * dip, {0, 0, 1});
  }
  if (sinceShot >= 0 && sinceShot < kKickSeconds) {
    // k fades from 1 to 0: 0.06 s after a shot it is 0.5, giving a z offset of -0.00875.
    const float k = float(1 - sinceShot / kKickSeconds);
    m = glm::translate(m, {0, 0.004f * k, -0.035f * k * k});
    m = glm::rotate(m, -0.1f * k * k, {1, 0, 0});
  }
  return m;
}

void poseWeapons(engine::World& world) {
  const double now = world.time();
  for (vp_FPWeaponShooter* shooter : world.findObjectsOfType<vp_FPWeaponShooter>()) {
    if (!shooter->isActiveAndEnabled()) continue;
    auto* visual = shooter->getComponent<engine::Visual>();
    if (!visual) continue;
    const double last = shooter->LastShotTime();
    const double sinceShot = last < 0 ? -1 : now - last;
    // The duration test also prevents a division by zero.
    const double reload = shooter->Reloading() && shooter->ReloadDuration > 0
                              ? (now - shooter->ReloadStartTime()) / shooter->ReloadDuration
                              : -1;
    visual->pose = weaponKick(sinceShot, reload);
  }
}

}  // namespace kits::fp
