#pragma once
// The Mission player as the input tests need it: the event hub, weapon handler, inventory
// and the game's input reader on the root; the camera as its first child and the weapon
// holder (the model the input shifts) as the camera's first child, holding the pistol
// (slot 1), the assault gun (slot 2) and the grenade thrower (slot 3).
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/vp_FPInput.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_FPWeaponHandler.h"
#include "kits/fp/vp_FPWeaponShooter.h"
#include "kits/fp/vp_FPWeaponThrower.h"
#include "kits/fp/vp_PlayerInventory.h"

namespace combat_input_test {

using engine::SceneObject;

struct MissionPlayer {
  static constexpr glm::vec3 kModelStart{9, 9, 9};

  explicit MissionPlayer(engine::World& w) : world(w) {
    root = world.createObjectInactive("Player");
    hub = root->addComponent<kits::fp::vp_FPPlayerEventHandler>();
    handler = root->addComponent<kits::fp::vp_FPWeaponHandler>();
    inventory = root->addComponent<kits::fp::vp_PlayerInventory>();
    inventory->UnitBanks = {{"Pistol", "Bullet", 12, true, 12},
                            {"Assault", "Bullet", 30, true, 30},
                            {"Grenade", "GrenadeThrower", 1, true, 1}};
    inventory->Units = {{"Bullet", -1, 90}, {"GrenadeThrower", -1, 3}};
    input = root->addComponent<vp_FPInput>();
    input->MouseLookSmoothSteps = 1;
    SceneObject* view = world.createObjectInactive("FPSCamera", &root->transform());
    view->transform().setLocalPosition({0, 1.6f, 0});
    view->addComponent<kits::fp::vp_FPCamera>();
    model = world.createObjectInactive("WeaponHolder", &view->transform());
    model->transform().setLocalPosition(kModelStart);
    pistol = addWeapon<kits::fp::vp_FPWeaponShooter>("Pistol");
    assault = addWeapon<kits::fp::vp_FPWeaponShooter>("Assault");
    grenade = addWeapon<kits::fp::vp_FPWeaponThrower>("Grenade");
  }

  template <class S>
  S* addWeapon(const char* item) {
    SceneObject* g = world.createObjectInactive(item, &model->transform());
    g->addComponent<kits::fp::vp_FPWeapon>()->ItemName = item;
    return g->addComponent<S>();
  }

  void activate() { world.activateNew(*root); }
  // Runs frames until the start-up sequence has taken the pistol.
  void startUp() {
    world.runFor(vp_FPInput::kStartUpDelay + 0.05);
    ASSERT_EQ(hub->CurrentWeaponIndex(), vp_FPInput::kPistolSlot);
  }
  glm::vec3 modelPosition() const { return model->transform().localPosition(); }
  kits::fp::vp_UnitBank& bank(const char* item) { return *inventory->UnitBankOfItem(item); }

  engine::World& world;
  SceneObject* root = nullptr;
  kits::fp::vp_FPPlayerEventHandler* hub = nullptr;
  kits::fp::vp_FPWeaponHandler* handler = nullptr;
  kits::fp::vp_PlayerInventory* inventory = nullptr;
  vp_FPInput* input = nullptr;
  SceneObject* model = nullptr;
  kits::fp::vp_FPWeaponShooter* pistol = nullptr;
  kits::fp::vp_FPWeaponShooter* assault = nullptr;
  kits::fp::vp_FPWeaponThrower* grenade = nullptr;
};

// Clears the saved state the input reads (the selected guns) and the shot tally.
inline void resetSavedState() {
  engine::Prefs::deleteAll();
  Korvane_GameScoreManagerScript::BulletsFired = 0;
}

}  // namespace combat_input_test
