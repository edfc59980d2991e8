#include "game/mission/Timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

void Timer::describe(engine::TypeInfo<Timer>& t) {
  t.field("timerText", &Timer::timerText)
      .field("time", &Timer::time)
      .operation("UpdateTimer", &Timer::UpdateTimer);
}

KORVANE_REGISTER(Timer)

std::string Timer::format(float seconds) {
  if (!(seconds > 0)) return "00:00";
  const long whole = static_cast<long>(std::floor(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
  return text;
}

void Timer::started() {
  if (!timerText) return;
  time = kStartSeconds;
  timerText->text = format(time);
  // The first update takes off the frame that has just passed.
  lastUpdate_ = world().time() - world().deltaTime();
  counting_ = true;
  UpdateTimer();
  if (counting_) invoke([this] { UpdateTimer(); }, kUpdateInterval, kUpdateInterval);
}

void Timer::UpdateTimer() {
  if (!timerText || !counting_) return;
  // Counting elapsed game time rather than a frame per call keeps the countdown true when
  // frames are longer or shorter than the update interval.
  const double now = world().time();
  time -= static_cast<float>(now - lastUpdate_);
  lastUpdate_ = now;
  if (time <= 0) {
    time = 0;
    counting_ = false;
    cancelInvoke();
  }
  timerText->text = format(time);
}
