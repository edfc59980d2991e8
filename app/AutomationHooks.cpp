/*
 * Keeps two lists of handlers and offers a command to each in registration order until one returns
 * true. Both lists draw ids from one counter, so an id names a single handler across them.
 */
#include "app/AutomationHooks.h"

#include <algorithm>

namespace app {

AutomationHooks& AutomationHooks::instance() {
  // Built on the first call, so a namespace-scope initializer in another file can register a hook
  // before main.
  static AutomationHooks hooks;
  return hooks;
}

int AutomationHooks::addPilot(PilotHook hook) {
  pilots_.push_back({nextId_, std::move(hook)});
  return nextId_++;
}

int AutomationHooks::addAd(AdHook hook) {
  ads_.push_back({nextId_, std::move(hook)});
  return nextId_++;
}

void AutomationHooks::removeHook(int id) {
  auto byId = [id](const auto& e) { return e.id == id; };
  pilots_.erase(std::remove_if(pilots_.begin(), pilots_.end(), byId), pilots_.end());
  ads_.erase(std::remove_if(ads_.begin(), ads_.end(), byId), ads_.end());
}

bool AutomationHooks::pilot(engine::World& world, bool on) const {
  // A handler may add or remove hooks; walk a copy.
  auto snapshot = pilots_;
  for (const auto& e : snapshot)
    if (e.hook && e.hook(world, on)) return true;
  return false;
}

bool AutomationHooks::ad(engine::World& world, AdOutcome outcome) const {
  auto snapshot = ads_;
  for (const auto& e : snapshot)
    if (e.hook && e.hook(world, outcome)) return true;
  return false;
}

}  // namespace app
