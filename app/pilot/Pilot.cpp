#include "app/pilot/Pilot.h"

#include "app/AutomationHooks.h"
#include "app/pilot/HuntingPilot.h"

namespace app::pilot {
namespace {

// Answers `pilot on|off` for scenes with a player; other scenes have no pilot.
[[maybe_unused]] const int kPilotHook =
    AutomationHooks::instance().addPilot([](engine::World& world, bool on) {
      // Hunting scenes have their own pilot.
      if (HuntingPilot::canFly(world)) return false;
      if (!Pilot::canFly(world)) {
        Pilot* existing = world.findSystem<Pilot>();
        if (on || !existing) return false;
        existing->setOn(false);
        return true;
      }
      Pilot::of(world).setOn(on);
      return true;
    });

}  // namespace

Pilot::Pilot(engine::World& world) : world_(world) {
  // The hook lives as long as the world, and so does this system.
  world_.onEndOfFrame([this] { endOfFrame(); });
}

Pilot& Pilot::of(engine::World& world) {
  return world.system<Pilot>();
}

bool Pilot::canFly(engine::World& world) {
  return PilotSenses::findPlayer(world) != nullptr;
}

void Pilot::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (!on_) hands_.release(world_.input());
  brain_.reset();
}

void Pilot::sceneUnloading() {
  senses_.forget();
  brain_.reset();
  if (on_) hands_.release(world_.input());
}

void Pilot::endOfFrame() {
  if (!on_) return;
  view_ = senses_.look(world_);
  if (!view_.controlsLive) {
    brain_.decide(view_, world_.random());
    hands_.release(world_.input());
    return;
  }
  const PilotAction action = brain_.decide(view_, world_.random());
  hands_.apply(action, world_);
  if (!action.note.empty() && narrator_) narrator_(action.note);
}

}  // namespace app::pilot
