#pragma once
// Small helpers for the menu tests: a fresh store and world, objects built hidden so that
// their fields are wired before the creation calls run, and running game time.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/AdvertisingWrapper.h"
#include "kits/ads/AdService.h"

namespace menus_test {

using engine::GameObject;

struct MenuWorld {
  explicit MenuWorld(double step = 1.0 / 60) {
    engine::PlayerPrefs::deleteAll();
    kits::ads::AdService::instance().reset();
    AdvertisingWrapper::clearRequests();
    world.setFrameStep(step);
  }
  ~MenuWorld() {
    engine::PlayerPrefs::deleteAll();
    kits::ads::AdService::instance().reset();
    AdvertisingWrapper::clearRequests();
  }

  // An object under parent (or at the root), hidden until shown.
  GameObject* hidden(const std::string& name, GameObject* parent = nullptr) {
    GameObject* g = world.createObject(name, parent ? &parent->transform() : nullptr);
    g->setActive(false);
    return g;
  }
  GameObject* shown(const std::string& name, GameObject* parent = nullptr) {
    return world.createObject(name, parent ? &parent->transform() : nullptr);
  }
  template <class T>
  T* child(const std::string& name, GameObject* parent, bool active = true) {
    GameObject* g = active ? shown(name, parent) : hidden(name, parent);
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
