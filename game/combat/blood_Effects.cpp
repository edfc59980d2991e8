/*
 * Links a row of toggles to one stored number, with a flag that keeps loading the choice from
 * being taken for a user's change.
 */
#include "game/combat/blood_Effects.h"

#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/BloodColors.h"

void blood_Effects::describe(engine::TypeInfo<blood_Effects>& t) {
  t.field("blood_color", &blood_Effects::blood_color)
      .operation("effectfUN", &blood_Effects::effectfUN);
}

KORVANE_REGISTER(blood_Effects)

void blood_Effects::enabled() {
  const int stored = blood_colors::storedChoice();
  showingStoredChoice_ = true;
  // With 1 stored and three toggles this sets off, on, off; a stored value outside the list turns
  // them all off.
  for (std::size_t i = 0; i < blood_color.size(); ++i)
    if (engine::ui::Toggle* toggle = blood_color[i].get())
      toggle->setIsOn(static_cast<int>(i) == stored);
  showingStoredChoice_ = false;
}

void blood_Effects::effectfUN(int /*value*/) {
  if (showingStoredChoice_) return;
  int chosen = -1;
  for (std::size_t i = 0; i < blood_color.size(); ++i)
    if (engine::ui::Toggle* toggle = blood_color[i].get(); toggle && toggle->isOn())
      chosen = static_cast<int>(i);
  // When no toggle is on, chosen is still -1 and the stored value stays as it was.
  if (chosen >= 0) engine::Prefs::setInt(blood_colors::kPrefsKey, chosen);
}
