/*
 * Checks how the chosen guns reach the player's weapon slots and how the crosshair takes its
 * colour from what it points at. The Equip test saves a pistol and an assault index, starts a
 * player and a gun store, and reads the slots back through the event handler's weapon list. The
 * Crosshair test moves one tagged box along the view ray and steps the world once per row. Its
 * rows share a single world, so the colour left by one row is the starting state of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_input_test_support.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/combat/PlayerGunCheckPlayerScript.h"
#include "game/combat/cursorhandlerScript.h"
#include "game/state/Korvane_GameConstants.h"
#include "kits/fp/vp_FPCrosshair.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"

namespace {

using engine::SceneObject;

class Equip : public ::testing::Test {
 protected:
  // The gun choice is saved state shared by the whole process, so it is cleared before and after
  // the test to keep it from leaking either way.
  void SetUp() override { combat_input_test::resetSavedState(); }
  void TearDown() override { combat_input_test::resetSavedState(); }
};

TEST_F(Equip, TheSelectedGunsAndTheGrenadeFillTheSlotsInOrder) {
  struct Case {
    int pistol, assault;
    std::vector<std::string> slots;
  };
  // With two pistols and three assault guns in store, index 5 matches no pistol. That slot is not
  // left blank: the assault gun moves up to first place.
  const std::vector<Case> cases = {
      {0, 0, {"Pistol0", "Assault0", "Thrower"}},
      {1, 2, {"Pistol1", "Assault2", "Thrower"}},
      {5, 1, {"Assault1", "Thrower"}},  // no pistol of that index
  };
  for (const Case& c : cases) {
    engine::World w;
    // The choice is saved before the store is activated, so it is in place when the guns are
    // handed out.
    Korvane_GameConstants::setGunPistol(c.pistol);
    Korvane_GameConstants::setGunAssault(c.assault);
    SceneObject* player = w.createObjectInactive("Player");
    auto* h = player->addComponent<kits::fp::vp_FPPlayerEventHandler>();
    SceneObject* holder = w.createObjectInactive("Holder", &player->transform());
    w.createObjectInactive("Arms", &holder->transform());  // not a weapon
    SceneObject* store = w.createObjectInactive("GunStore");
    // The store stands far from the player so that a wrong reparenting shows: keeping the world
    // position would leave a gun with a local x near 50 instead of 0.2.
    store->transform().setPosition({50, 0, 0});
    auto* equip = store->addComponent<PlayerGunCheckPlayerScript>();
    equip->playerGunSpawn = holder;
    auto make = [&](const std::string& name) {
      SceneObject* g = w.createObjectInactive(name, &store->transform());
      g->addComponent<kits::fp::vp_FPWeapon>()->ItemName = name;
      g->transform().setLocalPosition({0.2f, -0.2f, 0.4f});
      return engine::Ref<SceneObject>(g);
    };
    for (int i = 0; i < 2; ++i) equip->PistolGun.push_back(make("Pistol" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) equip->AssaultGuns.push_back(make("Assault" + std::to_string(i)));
    equip->Gernade = make("Thrower");
    // The player goes first, so the event handler and the holder are running by the time the store
    // starts and moves guns under them.
    w.activateNew(*player);
    w.activateNew(*store);
    w.step();  // unselected guns are removed at the end of the frame

    std::vector<std::string> slots;
    for (kits::fp::vp_FPWeapon* weapon : h->Weapons()) {
      slots.push_back(weapon->sceneObject()->name);
      // The gun must be moved out of the store and sit directly under the holder.
      EXPECT_EQ(weapon->transform()->parent(), &holder->transform());
      EXPECT_EQ(weapon->transform()->localPosition(), glm::vec3(0.2f, -0.2f, 0.4f))
          << "local pose kept";
    }
    EXPECT_EQ(slots, c.slots) << c.pistol << " " << c.assault;
    EXPECT_EQ(store->transform().childCount(), 0u) << "the others are gone";
  }
}

// A crosshair whose test ray starts inside the player's capsule.
class Crosshair : public ::testing::Test {
 protected:
  void SetUp() override {
    player = world.createObject("Player");
    auto* cc = player->addComponent<engine::CharacterController>();
    cc->center = {0, 0.9f, 0};
    cursor = player->addComponent<kits::fp::vp_FPCrosshair>();
    player->addComponent<cursorhandlerScript>()->originofraycast =
        world.createObject("Eyes", &player->transform());
    // The eyes are level with the target's centre, so a ray straight ahead along z meets the box.
    // It also has to pass the player's own capsule first.
    player->transform().find("Eyes")->setLocalPosition({0, 1.6f, 0});
    target = world.createObject("Target");
    target->transform().setPosition({0, 1.6f, 20});
    target->addComponent<engine::BoxCollider>()->size = {2, 2, 2};
  }

  engine::World world;
  SceneObject* player = nullptr;
  SceneObject* target = nullptr;
  kits::fp::vp_FPCrosshair* cursor = nullptr;
};

TEST_F(Crosshair, TurnsRedOnEnemiesWhiteOnAnythingElseAndStaysOnNothing) {
  struct Case {
    std::string tag;
    float distance;
    engine::Color colour;
  };
  const engine::Color red = engine::Color::red(), white = engine::Color::white();
  // The order of the rows matters. The third starts from white and turns red, so an enemy at 150,
  // whose near face is at 149, is within reach. The last two are beyond it and keep the red and
  // the white of the rows before them.
  const std::vector<Case> cases = {
      {"Enemy", 20, red},      {"enviroment", 20, white},
      {"Enemy", 150, red},     {"Enemy", 250, red},  // out of reach: the colour stays
      {"Untagged", 20, white}, {"Untagged", 250, white},
  };
  for (const Case& c : cases) {
    target->tag = c.tag;
    target->transform().setPosition({0, 1.6f, c.distance});
    world.step();
    EXPECT_EQ(cursor->Color, c.colour) << c.tag << " at " << c.distance;
  }
}

}  // namespace
