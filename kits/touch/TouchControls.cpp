/*
 * Answers axis and button queries by name from the registered controls, and falls back to the
 * engine's named input when no control answers to the name. The registry keeps the controls in the
 * order they were added and refreshes them from its step. Each query collects the matching
 * controls afresh and asks them for values, and a control not yet read this frame reads its input
 * then. The overloads without a world use the current one.
 */
#include "kits/touch/TouchControls.h"

#include <algorithm>

#include "kits/touch/TouchControl.h"

namespace kits::touch {

void TouchControlRegistry::add(TouchControl& control) {
  // Removing first keeps one entry per control. A control added again moves to the end, which
  // matters because axis() falls back to the first match.
  remove(control);
  controls_.emplace_back(&control);
}

void TouchControlRegistry::remove(TouchControl& control) {
  // References whose control is gone are dropped in the same pass.
  std::erase_if(controls_, [&](const engine::Ref<TouchControl>& c) { return !c || c == &control; });
}

// The result is a separate list, so controls may register or leave while a caller walks through
// it. The pointers own nothing and are meant for immediate use.
std::vector<TouchControl*> TouchControlRegistry::controls() const {
  std::vector<TouchControl*> out;
  out.reserve(controls_.size());
  for (const auto& c : controls_)
    if (c) out.push_back(c.get());
  return out;
}

void TouchControlRegistry::fixedStep(double) {
  // Refreshing here keeps the held state current for controls nobody asks about, so their next
  // press or release is judged against a recent frame. Repeated steps within one frame read the
  // input once.
  for (TouchControl* c : controls()) c->refresh();
}

TouchControlRegistry& TouchControls::registry(engine::World& world) {
  return world.system<TouchControlRegistry>();
}

namespace {

std::vector<TouchControl*> axisControls(engine::World& world, const std::string& name) {
  std::vector<TouchControl*> out;
  // Without a registry the list stays empty, and the queries fall back to the named input.
  if (const auto* r = world.findSystem<TouchControlRegistry>())
    for (TouchControl* c : r->controls())
      if (c->answersAxis(name)) out.push_back(c);
  return out;
}

std::vector<TouchControl*> buttonControls(engine::World& world, const std::string& name) {
  std::vector<TouchControl*> out;
  if (const auto* r = world.findSystem<TouchControlRegistry>())
    for (TouchControl* c : r->controls())
      if (c->answersButton(name)) out.push_back(c);
  return out;
}

}  // namespace

bool TouchControls::fingerOn(engine::World& world, const std::string& name) {
  for (TouchControl* c : axisControls(world, name))
    if (c->touched()) return true;
  return false;
}

float TouchControls::axis(engine::World& world, const std::string& name) {
  const std::vector<TouchControl*> controls = axisControls(world, name);
  // A finger on a control wins; otherwise the first control's value, which already follows
  // the named input value.
  for (TouchControl* c : controls)
    if (c->touched()) return c->axis(name);
  // With no finger down, only the first match counts: if it gives 0 and the second gives 0.5, the
  // answer is 0.
  if (!controls.empty()) return controls.front()->axis(name);
  return clampAxis(world.input().axis(name));
}

bool TouchControls::button(engine::World& world, const std::string& name) {
  const std::vector<TouchControl*> controls = buttonControls(world, name);
  // The input is asked directly only when no control matches. While the registry is suspended, a
  // matching control therefore reads as not held even if the named button is down.
  if (controls.empty()) return world.input().buttonHeld(name);
  return std::any_of(controls.begin(), controls.end(), [](TouchControl* c) { return c->held(); });
}

bool TouchControls::buttonDown(engine::World& world, const std::string& name) {
  const std::vector<TouchControl*> controls = buttonControls(world, name);
  if (controls.empty()) return world.input().buttonPressed(name);
  // Each control is judged on its own, so a finger landing on a second button of the same name
  // counts as a press while the first is still held.
  return std::any_of(controls.begin(), controls.end(),
                     [](TouchControl* c) { return c->pressed(); });
}

bool TouchControls::buttonUp(engine::World& world, const std::string& name) {
  const std::vector<TouchControl*> controls = buttonControls(world, name);
  if (controls.empty()) return world.input().buttonReleased(name);
  return std::any_of(controls.begin(), controls.end(),
                     [](TouchControl* c) { return c->released(); });
}

float TouchControls::axis(const std::string& name) {
  return axis(engine::World::current(), name);
}
bool TouchControls::button(const std::string& name) {
  return button(engine::World::current(), name);
}
bool TouchControls::buttonDown(const std::string& name) {
  return buttonDown(engine::World::current(), name);
}
bool TouchControls::buttonUp(const std::string& name) {
  return buttonUp(engine::World::current(), name);
}

}  // namespace kits::touch
