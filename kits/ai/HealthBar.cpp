/*
 * Copies a character's health fraction into an image's fill amount, late in each frame.
 */
#include "kits/ai/HealthBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "kits/ai/CharacterHealth.h"

namespace kits::ai {

void HealthBar::describe(engine::TypeInfo<HealthBar>& t) {
  t.field("Target", &HealthBar::Target).field("Fill", &HealthBar::Fill);
}

KORVANE_REGISTER(HealthBar)

float HealthBar::fraction() const {
  const auto* health = Target ? Target->getComponent<CharacterHealth>() : nullptr;
  // Also avoids dividing by zero; 25 of 100 gives 0.25.
  if (!health || health->MaxHealth <= 0) return 1;
  return health->Health / health->MaxHealth;
}

void HealthBar::afterUpdate() {
  // Without this check the fallback fraction of 1 would draw a full bar.
  if (!Target || !Target->getComponent<CharacterHealth>()) return;
  engine::ui::Image* image = Fill ? Fill.get() : getComponent<engine::ui::Image>();
  if (image) image->setFillAmount(fraction());
}

}  // namespace kits::ai
