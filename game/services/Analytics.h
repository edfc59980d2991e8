#pragma once
// The game's analytics events: five parameterless events (login, progress, score, group,
// level), each written to the log as "analytics: NAME" and counted. Nothing in the game
// raises them yet; scene bindings and scripts can (`call @Analytics Level`).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class Analytics : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Analytics>& t);

  // Events raised since launch, by kind.
  static inline int logins = 0, progresses = 0, scores = 0, groups = 0, levels = 0;

  void Login();
  void Progress();
  void Score();
  void Group();
  void Level();
};
