/*
 * Keeps the player's health and passes each change through checkHealth, which redraws the bar and
 * the blood overlay and then decides whether the level has failed. Code that writes health
 * directly must call checkHealth itself.
 */
#include "game/hunting/playerDamageHandlerScript.h"

#include <cmath>

#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "game/hunting/gameLevelManagerScript.h"
#include "game/sound/GameClips.h"
#include "game/sound/PlayerSounds.h"
#include "kits/effects/BloodOverlay.h"

KORVANE_REGISTER(playerDamageHandlerScript)

void playerDamageHandlerScript::describe(engine::TypeInfo<playerDamageHandlerScript>& t) {
  using P = playerDamageHandlerScript;
  t.field("GLMS", &P::GLMS)
      .field("EffectBlood", &P::EffectBlood)
      .field("health", &P::health)
      .field("HealthSlider", &P::HealthSlider)
      .operation("DecreaseHealth", &P::DecreaseHealth)
      .operation("IncreaseHealth", &P::IncreaseHealth)
      .operation("checkHealth", &P::checkHealth);
}

float playerDamageHandlerScript::bloodFor(float h) {
  if (h >= kFullHealth) return 0;
  if (h < 10) return 1;
  // Health 35 gives 3 tens and so an intensity of 0.7.
  const int tens = static_cast<int>(std::floor(h / 10));
  return 1.0f - static_cast<float>(tens) / 10.0f;
}

void playerDamageHandlerScript::DecreaseHealth(float amount) {
  // An amount of 0 or less makes no hit sound, yet still reaches the haptics and the check.
  if (amount > 0) game::sound::playForPlayer(game::sound::kHitTaken);
  health -= amount;
  engine::haptics::hitTaken(amount);
  checkHealth();
}

void playerDamageHandlerScript::IncreaseHealth(float amount) {
  health += amount;
  checkHealth();
}

void playerDamageHandlerScript::checkHealth() {
  if (HealthSlider) HealthSlider->setFillAmount(health / kFullHealth);
  if (EffectBlood) {
    if (!EffectBlood->isEnabled()) EffectBlood->setEnabled(true);
    EffectBlood->setIntensity(bloodFor(health));
  }
  // Further hits below 0 call this again; LevelFailActivator ignores them once the outcome is
  // settled.
  if (health < 0 && GLMS) GLMS->LevelFailActivator();
}
