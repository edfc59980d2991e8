/*
 * Records five kinds of event, each by raising its counter and writing one log line. The counters
 * are static, so all Analytics components share them and they outlast any single one. The events
 * are registered as operations, callable by name.
 */
#include "game/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

KORVANE_REGISTER(Analytics)

void Analytics::describe(engine::TypeInfo<Analytics>& t) {
  t.operation("Login", &Analytics::Login)
      .operation("Progress", &Analytics::Progress)
      .operation("Score", &Analytics::Score)
      .operation("Group", &Analytics::Group)
      .operation("Level", &Analytics::Level);
}

void Analytics::Login() {
  ++logins;
  engine::log::info("analytics: login");
}
void Analytics::Progress() {
  ++progresses;
  engine::log::info("analytics: progress");
}
void Analytics::Score() {
  ++scores;
  engine::log::info("analytics: score");
}
void Analytics::Group() {
  ++groups;
  engine::log::info("analytics: group");
}
void Analytics::Level() {
  ++levels;
  engine::log::info("analytics: level");
}
