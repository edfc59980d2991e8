/*
 * Reads each option from the preferences store at the moment it is asked for, so nothing is cached
 * here, and holds the two float options within their ranges.
 */
#include "game/combat/ControlOptions.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Prefs.h"

float ControlOptions::lookScale() {
  const float sensor = engine::Prefs::getFloat(kSensorKey, 0.0f);
  if (!(sensor > 0)) return 1;
  // 0.25 gives 4^-0.25, about 0.71; anything above 1 counts as 1 and gives 2.
  return std::pow(4.0f, std::min(sensor, 1.0f) - 0.5f);
}

float ControlOptions::aimAssist() {
  if (!engine::Prefs::hasKey(kAimAssistKey)) return kDefaultAimAssist;
  return std::clamp(engine::Prefs::getFloat(kAimAssistKey, kDefaultAimAssist), 0.0f, 1.0f);
}

bool ControlOptions::aimAssistOnAxes() {
  return engine::Prefs::getInt(kAimAssistAxesKey, 0) == 1;
}

bool ControlOptions::autoFire() {
  return engine::Prefs::getInt(kAutoFireKey, 0) == 1;
}

bool ControlOptions::floatingStick() {
  return engine::Prefs::getInt(kFloatingStickKey, 0) == 1;
}

bool ControlOptions::leftHanded() {
  return engine::Prefs::getInt(kLeftHandedKey, 0) == 1;
}
