/*
 * Runs the loop from seeing to acting at the end of a frame: the scene's view passes through the
 * person's limits, when there is a person, to the brain, and the brain's action passes back
 * through them to the hands. The callback is registered once, so on_ alone decides whether the
 * loop does anything. Switching and scene changes clear the brain and the person, so no plan
 * carries over.
 */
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
      // findSystem looks without creating, so an off request here reaches only a pilot that
      // already exists.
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
  if (person_) person_->reset();
}

void Pilot::setSkill(Skill skill, std::uint64_t seed) {
  skill_ = skill;
  // Empties the optional itself, whereas person_->reset() keeps the person and clears its memory.
  person_.reset();
  if (const std::optional<SkillLimits> limits = limitsOf(skill)) person_.emplace(*limits, seed);
}

void Pilot::sceneUnloading() {
  senses_.forget();
  brain_.reset();
  if (person_) person_->reset();
  if (on_) hands_.release(world_.input());
}

void Pilot::endOfFrame() {
  if (!on_) return;
  view_ = senses_.look(world_);
  // Replaces the full view, so lastView() shows what the person knows.
  if (person_) view_ = person_->perceive(view_);
  if (!view_.controlsLive) {
    // The brain still receives this frame, but its action is dropped.
    brain_.decide(view_, world_.random());
    hands_.release(world_.input());
    return;
  }
  PilotAction action = brain_.decide(view_, world_.random());
  if (person_)
    person_->limit(action, view_.time, view_.lookDegreesPerUnit, world_.unscaledDeltaTime());
  hands_.apply(action, world_);
  if (!action.note.empty() && narrator_) narrator_(action.note);
}

}  // namespace app::pilot
