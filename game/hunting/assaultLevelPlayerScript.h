#pragma once
// An assault level: the hunting level with the first-person rig; the spawn pauses shorten
// by 1 and 1 second once half its targets are out, and the rig's death fails the level.
#include "game/hunting/HuntingLevelScript.h"

namespace kits::fp {
class vp_FPPlayerEventHandler;
}

class assaultLevelPlayerScript : public HuntingLevelScript {
 public:
  static constexpr int kSpeedUpMax = 1;
  static constexpr int kSpeedUpMin = 1;
  static constexpr float kFailFigureLift = 1;

  static void describe(engine::TypeInfo<assaultLevelPlayerScript>& t);

  int spawnMaxSpeedUp() const override { return kSpeedUpMax; }
  int spawnMinSpeedUp() const override { return kSpeedUpMin; }
  float failFigureLift() const override { return kFailFigureLift; }

 protected:
  void started() override;
  void destroyed() override;

 private:
  engine::Ref<kits::fp::vp_FPPlayerEventHandler> hub_;
};
