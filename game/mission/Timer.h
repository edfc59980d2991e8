#pragma once
// A ten-minute countdown shown as "mm:ss". From its first frame (when it has a text to show
// into) it counts `time` down from 600 seconds in game time, updating every 0.01667 seconds;
// seconds are cut, not rounded, so the display never reads 60. At zero it shows "00:00" and
// stops; nothing else happens then.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Text.h"

class Timer : public engine::Behaviour {
 public:
  static constexpr float kStartSeconds = 600;
  static constexpr double kUpdateInterval = 0.01667;

  static void describe(engine::TypeInfo<Timer>& t);

  engine::Ref<engine::ui::Text> timerText;  // none: the timer does nothing
  float time = kStartSeconds;               // remaining seconds

  // Counts down by the game time since the previous update and shows the rest.
  void UpdateTimer();

  // "mm:ss" of whole minutes and whole seconds (at least two digits each); "00:00" at or
  // below zero.
  static std::string format(float seconds);

 protected:
  void started() override;

 private:
  double lastUpdate_ = 0;
  bool counting_ = false;
};
