#pragma once
// The sniper player's health (on the sniper rig): a health bar drawn by its fill and a blood
// overlay that thickens in steps of ten as health falls. Health below 0 fails the level;
// exactly 0 does not.
//
// Blood steps: health h from 10k up to 10k + 10 (k = 1..9) gives 1 - k/10, so 90 gives 0.1
// and 20 gives 0.8; below 10 (and below 0) gives 1; from 100 up gives 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
namespace kits::effects {
class BloodOverlay;
}
class gameLevelManagerScript;

class playerDamageHandlerScript : public engine::Behaviour {
 public:
  static constexpr float kFullHealth = 100;

  static void describe(engine::TypeInfo<playerDamageHandlerScript>& t);

  engine::Ref<gameLevelManagerScript> GLMS;
  engine::Ref<kits::effects::BloodOverlay> EffectBlood;
  float health = kFullHealth;
  engine::Ref<engine::ui::Image> HealthSlider;

  void DecreaseHealth(float amount);
  void IncreaseHealth(float amount);
  void checkHealth();
  // The blood overlay's intensity for a health value.
  static float bloodFor(float health);
};
