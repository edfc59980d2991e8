#pragma once
// The built-in pilot of a world: while it is on, at the end of every frame it looks at the
// scene (PilotSenses), decides (PilotBrain) and puts its thumbs on the touch controls
// (PilotHands) for the next frame. It never calls the game's operations: everything it does
// reaches the game through the touch controls. Switched on and off by `pilot on|off` in
// automation scripts and by `korvane autoplay`.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/pilot/PersonLimits.h"
#include "app/pilot/PilotBrain.h"
#include "app/pilot/PilotHands.h"
#include "app/pilot/PilotSenses.h"
#include "app/pilot/Skill.h"
#include "engine/core/World.h"

namespace app::pilot {

class Pilot : public engine::WorldSystem {
 public:
  explicit Pilot(engine::World& world);

  // The pilot of `world`, made on first use.
  static Pilot& of(engine::World& world);
  // Whether the loaded scene has a player to fly.
  static bool canFly(engine::World& world);

  void setOn(bool on);
  bool on() const { return on_; }
  // How well it plays (expert by default); the person's draws are seeded by `seed`.
  void setSkill(Skill skill, std::uint64_t seed);
  Skill skill() const { return skill_; }
  // Told about each gesture worth telling (a swipe, the grenade button).
  void setNarrator(std::function<void(const std::string&)> narrator) {
    narrator_ = std::move(narrator);
  }
  const PilotView& lastView() const { return view_; }

  void sceneUnloading() override;

 private:
  void endOfFrame();

  engine::World& world_;
  PilotSenses senses_;
  PilotBrain brain_;
  PilotHands hands_;
  PilotView view_;
  Skill skill_ = Skill::Expert;
  std::optional<PersonLimits> person_;  // nothing for the expert
  std::function<void(const std::string&)> narrator_;
  bool on_ = false;
};

}  // namespace app::pilot
