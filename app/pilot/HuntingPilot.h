#pragma once
// The built-in pilot of a hunting gameplay scene: while it is on, at the end of every frame
// it reads the scene (HuntingSenses), decides (HuntingBrain) and holds the touch controls
// for the next frame: the look pad, the fire and reload buttons, the sniper's zoom slider
// (as a thumb drags it) and, in assault levels, the weapon swipe (PilotHands). It never calls
// the game's operations. `pilot on|off` reaches it in hunting scenes.
#include <cstdint>
#include <optional>

#include "app/pilot/HuntingBrain.h"
#include "app/pilot/HuntingSenses.h"
#include "app/pilot/PersonLimits.h"
#include "app/pilot/PilotHands.h"
#include "app/pilot/Skill.h"
#include "engine/core/World.h"

namespace app::pilot {

class HuntingPilot : public engine::WorldSystem {
 public:
  static constexpr const char* kReload = "ReloadSniper";

  explicit HuntingPilot(engine::World& world);
  static HuntingPilot& of(engine::World& world);
  static bool canFly(engine::World& world) { return HuntingSenses::present(world); }

  void setOn(bool on);
  bool on() const { return on_; }
  // How well it plays (expert by default); the person's draws are seeded by `seed`.
  void setSkill(Skill skill, std::uint64_t seed);
  const HuntView& lastView() const { return view_; }
  void sceneUnloading() override;

 private:
  void endOfFrame();
  void release();
  void dragZoom(int value);

  engine::World& world_;
  HuntingSenses senses_;
  HuntingBrain brain_;
  PilotHands hands_;
  HuntView view_;
  std::optional<PersonLimits> person_;  // nothing for the expert
  bool on_ = false;
};

}  // namespace app::pilot
