#pragma once
// Small helpers for the menu tests: a fresh store and world, objects built hidden so that
// their fields are wired before the creation calls run, and running game time.
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/AdvertisingWrapper.h"
#include "kits/ads/AdService.h"

namespace menus_test {

using engine::SceneObject;

struct MenuWorld {
  explicit MenuWorld(double step = 1.0 / 60) {
    engine::Prefs::deleteAll();
    kits::ads::AdService::instance().reset();
    AdvertisingWrapper::clearRequests();
    world.setFrameStep(step);
  }
  ~MenuWorld() {
    engine::Prefs::deleteAll();
    kits::ads::AdService::instance().reset();
    AdvertisingWrapper::clearRequests();
  }

  // An object under parent (or at the root), hidden until shown.
  SceneObject* hidden(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* g = world.createObject(name, parent ? &parent->transform() : nullptr);
    g->setActive(false);
    return g;
  }
  SceneObject* shown(const std::string& name, SceneObject* parent = nullptr) {
    return world.createObject(name, parent ? &parent->transform() : nullptr);
  }
  template <class T>
  T* child(const std::string& name, SceneObject* parent, bool active = true) {
    SceneObject* g = active ? shown(name, parent) : hidden(name, parent);
    return g->addComponent<T>();
  }

  // Runs frames for `seconds` of game time (within a microsecond, as timed waits count).
  void runFor(double seconds) {
    const double until = world.time() + seconds - 1e-6;
    while (world.time() < until) world.step();
  }

  engine::World world;
};

}  // namespace menus_test
