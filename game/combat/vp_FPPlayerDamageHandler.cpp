/*
 * Adds screen flash, view shake, sound and death reporting to the framework's player health. A
 * plain damage amount sets off the flash and read-out and shakes to a random side; a damage record
 * plays the hit sound, shakes by the source's direction and then checks for death. Both hand the
 * health change to the base class, so what they read before that call is the state before the hit.
 * Death switches input off and Reset undoes it, also allowing the next death to be reported. The
 * hub, camera and controller are looked up on first use and kept.
 */
#include "game/combat/vp_FPPlayerDamageHandler.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/combat/BloodColors.h"
#include "game/combat/HealthFigure.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/sound/GameClips.h"
#include "game/sound/PlayerSounds.h"
#include "kits/fp/vp_TimeUtility.h"

KORVANE_REGISTER(vp_FPPlayerDamageHandler)

using kits::fp::vp_DamageInfo;
using kits::fp::vp_FPPlayerEventHandler;

namespace {

// Signed horizontal angle, in degrees, from `forward` to the direction from `from` to `to`;
// positive when the target lies to the right.
float horizontalAngle(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& to) {
  // Height is dropped, so only the horizontal direction counts. Facing +Z with the target toward
  // +X gives f = (0, 1), d = (1, 0), cross 1 and dot 0, hence +90 degrees. Neither vector needs
  // normalising, since atan2 depends only on the ratio of its arguments and their signs.
  const glm::vec2 f(forward.x, forward.z);
  const glm::vec2 d(to.x - from.x, to.z - from.z);
  const float cross = f.y * d.x - f.x * d.y;
  return glm::degrees(std::atan2(cross, glm::dot(f, d)));
}

}  // namespace

void vp_FPPlayerDamageHandler::describe(engine::TypeInfo<vp_FPPlayerDamageHandler>& t) {
  using H = vp_FPPlayerDamageHandler;
  t.field("GLMS", &H::GLMS)
      .field("EffectBlood", &H::EffectBlood)
      .field("effects", &H::effects)
      .field("CameraShakeFactor", &H::CameraShakeFactor)
      .field("txt", &H::txt)
      .field("m_DamageAngle", &H::m_DamageAngle)
      .field("m_DamageAngleFactor", &H::m_DamageAngleFactor)
      .field("m_FPPlayer", &H::m_FPPlayer)
      .field("m_FPCamera", &H::m_FPCamera)
      .field("m_CharacterController", &H::m_CharacterController)
      .field("HealthSlider", &H::HealthSlider)
      .operation("checkCurrentHealth", &H::checkCurrentHealth)
      .operation("RefreshColliders", &H::RefreshColliders)
      .base<kits::fp::vp_PlayerDamageHandler>();
}

vp_FPPlayerEventHandler* vp_FPPlayerDamageHandler::FPPlayer() {
  // Searches again whenever the reference is empty, and may still return nullptr, so callers check
  // the result.
  if (!m_FPPlayer) m_FPPlayer = getComponent<vp_FPPlayerEventHandler>();
  return m_FPPlayer.get();
}

kits::fp::vp_FPCamera* vp_FPPlayerDamageHandler::FPCamera() {
  if (!m_FPCamera) m_FPCamera = sceneObject()->getComponentInChildren<kits::fp::vp_FPCamera>(true);
  return m_FPCamera.get();
}

engine::CharacterController* vp_FPPlayerDamageHandler::CharacterController() {
  // Starts from the root of the hierarchy, so the controller may sit on another branch than this
  // handler.
  if (!m_CharacterController)
    m_CharacterController =
        transform()->root()->sceneObject()->getComponentInChildren<engine::CharacterController>(
            true);
  return m_CharacterController.get();
}

void vp_FPPlayerDamageHandler::created() {
  vp_PlayerDamageHandler::created();
  // A choice that yields no tint leaves the filter's present colour alone.
  if (effects)
    if (auto tint = blood_colors::tintAtCreation(blood_colors::storedChoice()))
      effects->color = *tint;
}

void vp_FPPlayerDamageHandler::enabled() {
  if (vp_FPPlayerEventHandler* hub = FPPlayer()) {
    hub->Register(this);
    // Crouching may change which colliders are enabled, so the ignore list is rebuilt at both ends
    // of it.
    hub->Crouch.Started.Add(this, [this] { RefreshColliders(); });
    hub->Crouch.Stopped.Add(this, [this] { RefreshColliders(); });
  }
  RefreshColliders();
}

void vp_FPPlayerDamageHandler::disabled() {
  // Reads the kept reference directly, so disabling does not start a new component search.
  if (vp_FPPlayerEventHandler* hub = m_FPPlayer.get()) hub->Unregister(this);
}

void vp_FPPlayerDamageHandler::update() {
  vp_FPPlayerEventHandler* hub = FPPlayer();
  // Asks for the fade on each frame until the scale is no longer below 1, so slow motion does not
  // persist after death.
  if (hub && hub->Dead.Active() && engine::Time::timeScale() < 1)
    kits::fp::vp_TimeUtility::FadeTimeScale(1, kTimeScaleFadeSpeed);
}

void vp_FPPlayerDamageHandler::Damage(float damage) {
  if (effects)
    if (auto tint = blood_colors::tintAtDamage(blood_colors::storedChoice()))
      effects->color = *tint;
  startSequence(effects2());
  vp_FPPlayerEventHandler* hub = FPPlayer();
  if (txt && hub) txt->text = healthFigure(hub->Health());
  if (!isActiveAndEnabled()) return;

  vp_PlayerDamageHandler::Damage(damage);
  // A bare amount has no source to take a direction from, so the side is drawn at random. With the
  // default factor, 50 damage sends +1 or -1.
  const float side = world().random().value() < 0.5f ? 1.0f : -1.0f;
  if (hub) hub->HeadImpact.Send(CameraShakeFactor * damage * side);
}

void vp_FPPlayerDamageHandler::Damage(const vp_DamageInfo& damageInfo) {
  if (!isActiveAndEnabled()) return;
  // Has to come before the base call: a hit of 50 on 10 health still sounds because health is read
  // before the hit, while later hits on a dead player are silent.
  if (damageInfo.Damage > 0 && CurrentHealth > 0)
    game::sound::playForPlayer(game::sound::kHitTaken);
  vp_PlayerDamageHandler::Damage(damageInfo);

  engine::SceneObject* source = damageInfo.Source.get();
  kits::fp::vp_FPCamera* camera = source ? FPCamera() : nullptr;
  if (camera) {
    const engine::Transform& view = *camera->transform();
    m_DamageAngle =
        horizontalAngle(view.position(), view.forward(), source->transform().position());
    // The shake grows with the angle: 0 straight ahead, 15 x 0.033 = 0.495 at 15 degrees, 0.99 at
    // 30 and 1 beyond that, including behind the player.
    const float angle = std::abs(m_DamageAngle);
    m_DamageAngleFactor =
        angle > kFullShakeAngle ? 1.0f : engine::math::lerp(0, 1, angle * kShakePerDegree);
    // The sign is opposite to the angle's. A hit of 20 from 15 degrees to the right sends 20 x
    // 0.02 x 0.495 x -1 = -0.198.
    const float side = m_DamageAngle < 0 ? 1.0f : -1.0f;
    if (vp_FPPlayerEventHandler* hub = FPPlayer())
      hub->HeadImpact.Send(damageInfo.Damage * CameraShakeFactor * m_DamageAngleFactor * side);
  }
  checkCurrentHealth();
}

void vp_FPPlayerDamageHandler::checkCurrentHealth() {
  // Without a level manager this returns before the flag is set, so the death does not count as
  // reported.
  if (CurrentHealth > 0 || deathReported_ || !GLMS) return;
  // One report per death: later hits on the dead player change nothing in the mission.
  deathReported_ = true;
  GLMS->callOperation("PlayerKilled");
}

void vp_FPPlayerDamageHandler::Die() {
  vp_PlayerDamageHandler::Die();
  // The base class handles the death even while this component is disabled; only the input switch
  // is skipped then.
  if (!isActiveAndEnabled()) return;
  if (vp_FPPlayerEventHandler* hub = FPPlayer()) hub->AllowGameplayInput = false;
}

void vp_FPPlayerDamageHandler::Reset() {
  vp_PlayerDamageHandler::Reset();
  deathReported_ = false;
  if (vp_FPPlayerEventHandler* hub = FPPlayer()) {
    hub->AllowGameplayInput = true;
    hub->HUDDamageFlash.Send(nullptr);
  }
  RefreshColliders();
}

void vp_FPPlayerDamageHandler::RefreshColliders() {
  engine::CharacterController* controller = CharacterController();
  // Returning here keeps the list from the previous refresh; it is not emptied.
  if (!controller || !controller->isEnabled()) return;
  controllerIgnores_.clear();
  for (const engine::Ref<engine::Collider>& c : m_Colliders)
    if (c && c->isEnabled()) controllerIgnores_.push_back(c);
}

engine::Sequence vp_FPPlayerDamageHandler::effects2() {
  if (!effects) co_return;
  effects->setEnabled(true);
  co_await engine::seconds(kFlashSeconds);
  // Checked again because the filter may have been destroyed during the wait.
  if (effects) effects->setEnabled(false);
}
