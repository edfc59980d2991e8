#pragma once
// Play counters read by the level-complete tally. They live from application launch and are
// never reset: a scene component in the game (on the player), but the counters are
// class-wide. Its fields show and set the counters (`inspect @Korvane_GameScoreManagerScript`).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class Korvane_GameScoreManagerScript : public engine::Behaviour {
 public:
  // Hits counted by enemy body parts.
  static int HeadShoot;
  static int BodyShot;
  // Orbs picked up.
  static int OrbsCollected;
  // Shots fired by the player.
  static int BulletsFired;

  static void describe(engine::TypeInfo<Korvane_GameScoreManagerScript>& t);
};
