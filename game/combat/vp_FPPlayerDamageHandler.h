#pragma once
// The Mission player's damage handler (on the player's root object). On top of the
// framework's health it flashes the screen in the chosen blood colour, shows the health,
// shakes the view by the size and side of each hit, switches gameplay input off at death and
// reports the death to the mission's level manager once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/effects/BloodOverlay.h"
#include "kits/effects/ScreenColorFilter.h"
#include "kits/fp/vp_DamageInfo.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_PlayerDamageHandler.h"

class ForestLevelManagerScript;

class vp_FPPlayerDamageHandler : public kits::fp::vp_PlayerDamageHandler {
 public:
  static constexpr double kFlashSeconds = 0.3;
  static constexpr float kTimeScaleFadeSpeed = 0.05f;
  // Sources farther to the side than this shake the view fully.
  static constexpr float kFullShakeAngle = 30;
  static constexpr float kShakePerDegree = 0.033f;

  static void describe(engine::TypeInfo<vp_FPPlayerDamageHandler>& t);

  engine::Ref<ForestLevelManagerScript> GLMS;  // none outside the Mission chapters
  engine::Ref<kits::effects::BloodOverlay> EffectBlood;
  engine::Ref<kits::effects::ScreenColorFilter> effects;  // the damage flash
  float CameraShakeFactor = 0.02f;                        // view shake per point of damage
  engine::Ref<engine::ui::Text> txt;                      // health read-out
  // Horizontal angle, in degrees, from the view direction to the last damage source
  // (positive to the right).
  float m_DamageAngle = 0;
  float m_DamageAngleFactor = 1;  // weight of the shake by that angle, 0..1
  engine::Ref<kits::fp::vp_FPPlayerEventHandler> m_FPPlayer;
  engine::Ref<kits::fp::vp_FPCamera> m_FPCamera;
  engine::Ref<engine::CharacterController> m_CharacterController;
  engine::Ref<engine::ui::Image> HealthSlider;

  // A damage amount (the "Damage" message of enemy shots, or a direct call). The flash and
  // the read-out (health before this hit) show even while the handler is disabled.
  void Damage(float damage) override;
  void Damage(const kits::fp::vp_DamageInfo& damageInfo) override;
  // Reports the death to the level manager when health is 0 or less (once until a reset).
  void checkCurrentHealth();
  void Die() override;
  void Reset() override;
  // The player's own enabled colliders that the character controller is to pass through.
  void RefreshColliders();
  // The flash: the colour filter on for kFlashSeconds.
  engine::Sequence effects2();

  // The colliders the last RefreshColliders gave to the controller to pass through.
  const std::vector<engine::Ref<engine::Collider>>& controllerIgnores() const {
    return controllerIgnores_;
  }

 protected:
  void created() override;
  void enabled() override;
  void disabled() override;
  void update() override;

 private:
  kits::fp::vp_FPPlayerEventHandler* FPPlayer();
  kits::fp::vp_FPCamera* FPCamera();
  engine::CharacterController* CharacterController();

  std::vector<engine::Ref<engine::Collider>> controllerIgnores_;
  bool deathReported_ = false;
};
