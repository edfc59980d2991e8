/*
 * At the end of each frame a reading of the scene passes through the person's perception, the
 * brain and the person's limits, in that order, before it reaches the touch controls. For the
 * expert both person steps drop out. Controls stay held between frames, so switching off,
 * unloading the scene and losing live controls each release them explicitly.
 */
#include "app/pilot/HuntingPilot.h"

#include "app/AutomationHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/combat/FPSInputController.h"
#include "game/hunting/HuntingLevelScript.h"
#include "game/hunting/gameLevelManagerScript.h"

namespace app::pilot {
namespace {

[[maybe_unused]] const int kHuntingPilotHook =
    AutomationHooks::instance().addPilot([](engine::World& world, bool on) {
      if (!HuntingPilot::canFly(world)) return false;
      HuntingPilot::of(world).setOn(on);
      return true;
    });

}  // namespace

HuntingPilot::HuntingPilot(engine::World& world) : world_(world) {
  world_.onEndOfFrame([this] { endOfFrame(); });
}

HuntingPilot& HuntingPilot::of(engine::World& world) {
  return world.system<HuntingPilot>();
}

void HuntingPilot::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (!on_) release();
  // Runs for both directions of the switch, so a new flight starts without the old target, swipe
  // delay or memory of enemies.
  brain_.reset();
  if (person_) person_->reset();
}

void HuntingPilot::setSkill(Skill skill, std::uint64_t seed) {
  // Cleared first, so a skill without limits leaves no person behind and plays as the expert.
  person_.reset();
  if (const std::optional<SkillLimits> limits = limitsOf(skill)) person_.emplace(*limits, seed);
}

void HuntingPilot::sceneUnloading() {
  brain_.reset();
  if (person_) person_->reset();
  if (on_) release();
}

void HuntingPilot::release() {
  hands_.release(world_.input());
  world_.input().setButton(kReload, false);
}

void HuntingPilot::dragZoom(int value) {
  auto* manager = world_.findObjectOfType<gameLevelManagerScript>(true);
  HuntingLevelScript* level = manager ? manager->chosenLevel() : nullptr;
  const auto* input =
      level && level->player ? level->player->getComponent<FPSInputController>() : nullptr;
  engine::ui::Slider* slider = input ? input->mainSlider.get() : nullptr;
  // Any missing link from manager to slider leaves the zoom alone. The value is compared as a
  // whole number, so 2.7 already counts as 2 and is not set again.
  if (slider && slider->isActiveAndEnabled() && slider->interactable &&
      static_cast<int>(slider->value()) != value)
    slider->setValue(static_cast<float>(value));
}

void HuntingPilot::endOfFrame() {
  if (!on_ || !HuntingSenses::present(world_)) return;
  view_ = senses_.look(world_);
  // The limited view replaces the full one, so the brain and lastView() both see only what the
  // person knows.
  if (person_) view_ = person_->perceive(view_);
  HuntAction action = brain_.decide(view_);
  if (person_ && view_.controlsLive)
    person_->limit(action, view_.time, view_.lookDegreesPerUnit, world_.unscaledDeltaTime());
  if (!view_.controlsLive) {
    release();
    return;
  }
  hands_.apply(action.thumbs, world_);
  world_.input().setButton(kReload, action.reload);
  if (view_.kind == HuntKind::Sniper) dragZoom(action.zoom);
}

}  // namespace app::pilot
