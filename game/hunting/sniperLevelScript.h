#pragma once
// A sniper level: the hunting level with the sniper rig; once half its targets are out the
// spawn pauses shorten by 4 (upper bound) and 3 (lower bound) seconds.
#include "game/hunting/HuntingLevelScript.h"

class sniperLevelScript : public HuntingLevelScript {
 public:
  static constexpr int kSpeedUpMax = 4;
  static constexpr int kSpeedUpMin = 3;

  static void describe(engine::TypeInfo<sniperLevelScript>& t);

  int spawnMaxSpeedUp() const override { return kSpeedUpMax; }
  int spawnMinSpeedUp() const override { return kSpeedUpMin; }
  float failFigureLift() const override { return 0; }
};
