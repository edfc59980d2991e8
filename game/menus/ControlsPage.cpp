/*
 * Links the page's controls to the stored preferences in both directions: opening the page reads
 * through ControlOptions, and each change handler writes the matching key. The page keeps no copy
 * of the values, so the preferences are the single source.
 */
#include "game/menus/ControlsPage.h"

#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/ControlOptions.h"

void ControlsPage::describe(engine::TypeInfo<ControlsPage>& t) {
  using P = ControlsPage;
  t.field("AimAssist", &P::AimAssist)
      .field("AimAssistAxes", &P::AimAssistAxes)
      .field("AutoFire", &P::AutoFire)
      .field("FloatingStick", &P::FloatingStick)
      .field("LeftHanded", &P::LeftHanded)
      .operation("aimAssistChanged", &P::aimAssistChanged)
      .operation("aimAssistAxesChanged", &P::aimAssistAxesChanged)
      .operation("autoFireChanged", &P::autoFireChanged)
      .operation("floatingStickChanged", &P::floatingStickChanged)
      .operation("leftHandedChanged", &P::leftHandedChanged);
}

KORVANE_REGISTER(ControlsPage)

void ControlsPage::enabled() {
  // The setters without notification keep this refresh from calling the change handlers, which
  // would write the values straight back and turn a default into a stored setting.
  if (AimAssist) AimAssist->setValueWithoutNotify(ControlOptions::aimAssist());
  if (AimAssistAxes) AimAssistAxes->setIsOnWithoutNotify(ControlOptions::aimAssistOnAxes());
  if (AutoFire) AutoFire->setIsOnWithoutNotify(ControlOptions::autoFire());
  if (FloatingStick) FloatingStick->setIsOnWithoutNotify(ControlOptions::floatingStick());
  if (LeftHanded) LeftHanded->setIsOnWithoutNotify(ControlOptions::leftHanded());
}

void ControlsPage::aimAssistChanged(float value) {
  // Stored exactly as received, with no clamping here, so the slider's own limits decide the
  // range.
  engine::Prefs::setFloat(ControlOptions::kAimAssistKey, value);
}

void ControlsPage::aimAssistAxesChanged(bool value) {
  // Switches are stored as the integers 1 and 0, as in the three handlers below.
  engine::Prefs::setInt(ControlOptions::kAimAssistAxesKey, value ? 1 : 0);
}

void ControlsPage::autoFireChanged(bool value) {
  engine::Prefs::setInt(ControlOptions::kAutoFireKey, value ? 1 : 0);
}

void ControlsPage::floatingStickChanged(bool value) {
  engine::Prefs::setInt(ControlOptions::kFloatingStickKey, value ? 1 : 0);
}

void ControlsPage::leftHandedChanged(bool value) {
  engine::Prefs::setInt(ControlOptions::kLeftHandedKey, value ? 1 : 0);
}
