/*
 * Builds a fresh PilotView on each call from scene objects, using ray casts to tell which soldiers
 * can be seen. look() first gets the player; the ray and weapon helpers dereference player_, so
 * they may run only after that. Lookups are kept between frames in references that are checked for
 * being gone, and forget() drops them when the scene unloads. Soldiers are gathered before the
 * crosshair ray, because its hit is matched against that list.
 */
#include "app/pilot/PilotSenses.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/RayHit.h"
#include "game/combat/ControlOptions.h"
#include "game/combat/PlayerBulletAddScript.h"
#include "game/combat/PlayerComponentHandlerScript.h"
#include "game/combat/vp_FPInput.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/LivingCharacters.h"
#include "kits/ai/SightLine.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPInputReader.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_FPWeaponShooter.h"
#include "kits/fp/vp_PlayerDamageHandler.h"
#include "kits/fp/vp_PlayerInventory.h"

namespace app::pilot {
namespace {

using kits::fp::vp_FPPlayerEventHandler;

constexpr float kCrosshairRange = 400;
// Counted from 1 like weaponSlot, so the thrower is weapons[2].
constexpr int kThrowerSlot = 3;
// Where a soldier without body parts is aimed at, above its feet.
constexpr glm::vec3 kChestHeight{0, 1.2f, 0};
constexpr glm::vec3 kHeadHeight{0, 1.7f, 0};

// The living soldier that `object` belongs to, 0 for none.
std::uintptr_t soldierOf(const engine::SceneObject& object, const PilotView& view,
                         const std::vector<const engine::SceneObject*>& soldiers) {
  // Both lists are filled in the same order, so index i names the same soldier in each.
  for (std::size_t i = 0; i < soldiers.size(); ++i)
    if (kits::ai::sight_line::isWithin(object, *soldiers[i])) return view.soldiers[i].key;
  return 0;
}

}  // namespace

vp_FPPlayerEventHandler* PilotSenses::findPlayer(engine::World& world) {
  return world.findObjectOfType<vp_FPPlayerEventHandler>(true);
}

vp_FPPlayerEventHandler* PilotSenses::player(engine::World& world) {
  // The reader, the camera and the layer mask belong to the player found with them, so they are
  // refreshed only here. When no player is found, the scene is searched again on the next call.
  if (!player_) {
    player_ = findPlayer(world);
    if (player_) {
      const engine::SceneObject& body = *player_->sceneObject();
      reader_ = player_->getComponent<kits::fp::vp_FPInputReader>();
      camera_ = body.getComponentInChildren<kits::fp::vp_FPCamera>(true);
      // Layer 0 is everybody's: colliders of the player there rule out the layer mask.
      ownLayersApart_ = true;
      othersMask_ = engine::LayerSet::kAll;
      for (const engine::Collider* c : body.getComponentsInChildren<engine::Collider>(true)) {
        const int layer = c->sceneObject()->layer;
        // One collider outside layers 1 to 31 is enough to give up the mask. With player colliders
        // on layers 8 and 9 only, those two bits are cleared and the rest stay set.
        if (layer <= 0 || layer >= 32) ownLayersApart_ = false;
        othersMask_ &= ~engine::LayerSet::bit(layer);
      }
    }
  }
  return player_.get();
}

bool PilotSenses::firstHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           engine::RayHit& hit) const {
  const engine::SceneObject& body = *player_->sceneObject();
  if (!ownLayersApart_)
    return kits::ai::sight_line::firstHit(origin, direction, maxDistance, body, hit);
  return body.world().system<engine::PhysicsScene>().raycast(origin, direction, hit, maxDistance,
                                                             othersMask_);
}

bool PilotSenses::clear(const glm::vec3& from, const glm::vec3& to,
                        const engine::SceneObject& target) const {
  const glm::vec3 line = to - from;
  const float distance = glm::length(line);
  if (distance < 1e-6f) return true;
  engine::RayHit hit;
  if (!firstHit(from, line, distance, hit)) return true;
  // The first hit may be the target itself, since the aimed point can lie inside its colliders; a
  // hit without a scene object counts as blocked.
  return hit.sceneObject && kits::ai::sight_line::isWithin(*hit.sceneObject, target);
}

// Searches by address and adds a soldier the first time it is asked for. Adding can move or erase
// entries, so a returned reference holds only until the next call.
const PilotSenses::SoldierParts& PilotSenses::partsOf(engine::SceneObject& soldier) {
  for (const SoldierParts& p : soldiers_)
    if (p.soldier.get() == &soldier) return p;
  std::erase_if(soldiers_, [](const SoldierParts& p) { return !p.soldier; });
  SoldierParts& parts = soldiers_.emplace_back();
  parts.soldier = &soldier;
  parts.health = soldier.getComponent<kits::ai::CharacterHealth>();
  for (kits::ai::BodyPart* part : soldier.getComponentsInChildren<kits::ai::BodyPart>(true)) {
    engine::Ref<engine::Transform>& slot = part->IsBodyShot ? parts.chest : parts.head;
    // The first part of each kind wins; later ones do not replace it.
    if (!slot) slot = part->transform();
  }
  return parts;
}

const std::vector<engine::Ref<kits::fp::vp_FPWeapon>>& PilotSenses::weapons() {
  // A weapon marked for destruction can still have a live reference, so both states count as gone.
  const bool gone = std::any_of(weapons_.begin(), weapons_.end(), [](const auto& w) {
    return !w || w->sceneObject()->destroyPending();
  });
  if (weapons_.empty() || gone) {
    weapons_.clear();
    for (kits::fp::vp_FPWeapon* w : player_->Weapons()) weapons_.emplace_back(w);
  }
  return weapons_;
}

void PilotSenses::forget() {
  player_.reset();
  reader_.reset();
  camera_.reset();
  soldiers_.clear();
  weapons_.clear();
}

PilotView PilotSenses::look(engine::World& world) {
  PilotView view;
  view.time = world.time();
  vp_FPPlayerEventHandler* hub = player(world);
  if (!hub || !hub->sceneObject()->activeInHierarchy()) return view;
  const engine::SceneObject& body = *hub->sceneObject();
  const kits::fp::vp_FPInputReader* reader = reader_.get();
  const kits::fp::vp_FPCamera* camera = camera_.get();
  view.controlsLive = reader && reader->isActiveAndEnabled() && camera &&
                      camera->isActiveAndEnabled() && !hub->Pause && hub->AllowGameplayInput &&
                      !hub->Dead.Active();
  // Past this gate the reader and the camera are not null, which the lines below rely on.
  if (!view.controlsLive) return view;

  const engine::Transform& eye = *camera->transform();
  view.eye = eye.position();
  view.forward = eye.forward();
  view.feet = body.transform().position();
  // Feeds the degrees turned per unit of a look axis. A time scale of 0.5 halves the result and 0
  // makes it 0, so code that divides by it has to check first.
  const float sensitivity = [&] {
    const auto* own = dynamic_cast<const vp_FPInput*>(reader);
    return own ? own->sensitivity : vp_FPInput::kDefaultSensitivity;
  }() * world.timeScale() * ControlOptions::lookScale();
  view.lookDegreesPerUnit = reader->MouseLookSensitivity * sensitivity;
  if (const auto* damage = body.getComponent<kits::fp::vp_PlayerDamageHandler>()) {
    view.health = damage->CurrentHealth;
    view.maxHealth = damage->MaxHealth;
  }

  // The living soldiers of this world.
  std::vector<const engine::SceneObject*> soldiers;
  for (const kits::ai::LivingCharacter& c : kits::ai::LivingCharacters::all()) {
    engine::SceneObject* g = c.object.get();
    // The player has to be left out, or the pilot could take its own body for a target.
    if (!g || &g->world() != &world || g == &body || !g->activeInHierarchy()) continue;
    const SoldierParts& parts = partsOf(*g);
    // A soldier without a health component counts as living.
    if (parts.health && !parts.health->isAlive()) continue;
    SoldierSight sight;
    // The address identifies the soldier from frame to frame; it is unique only while the object
    // lives.
    sight.key = reinterpret_cast<std::uintptr_t>(g);
    sight.feet = g->transform().position();
    sight.chest = parts.chest ? parts.chest->position() : sight.feet + kChestHeight;
    sight.head = parts.head ? parts.head->position() : sight.feet + kHeadHeight;
    sight.chestVisible = clear(view.eye, sight.chest, *g);
    sight.headVisible = clear(view.eye, sight.head, *g);
    sight.visible = sight.chestVisible || sight.headVisible;
    view.soldiers.push_back(sight);
    soldiers.push_back(g);
  }
  engine::RayHit hit;
  // With no soldiers the ray is skipped, as no hit could match. Scenery or a fallen soldier under
  // the crosshair gives 0.
  if (!view.soldiers.empty() && firstHit(view.eye, view.forward, kCrosshairRange, hit) &&
      hit.sceneObject)
    view.crosshairOn = soldierOf(*hit.sceneObject, view, soldiers);

  // Orbs lie at the scene's root.
  for (const engine::SceneObject* g : world.roots())
    if (g->activeInHierarchy() && !g->destroyPending() &&
        g->name.find(PlayerComponentHandlerScript::kOrbName) != std::string::npos)
      view.orbs.push_back(g->transform().position());

  const std::vector<engine::Ref<kits::fp::vp_FPWeapon>>& weapons = this->weapons();
  kits::fp::vp_PlayerInventory* inventory = hub->Inventory();
  // Without an inventory, or a bank for the weapon, both counts are 0. Checking the bank also
  // guards the inventory, since a bank can only come from one.
  auto rounds = [&](const kits::fp::vp_FPWeapon& weapon, int& loaded, int& spare) {
    const kits::fp::vp_UnitBank* bank =
        inventory ? inventory->UnitBankOfItem(weapon.ItemName) : nullptr;
    loaded = bank ? bank->Count : 0;
    spare = bank ? inventory->GetUnitCount(bank->UnitType) : 0;
  };
  view.weaponSlot = hub->CurrentWeaponIndex();
  // Slots count from 1, so slot 2 reads weapons[1]; at 0 or beyond the list the fields for the
  // weapon in hand keep their defaults.
  if (view.weaponSlot >= 1 && view.weaponSlot <= static_cast<int>(weapons.size())) {
    const kits::fp::vp_FPWeapon& weapon = *weapons[static_cast<std::size_t>(view.weaponSlot - 1)];
    rounds(weapon, view.loadedRounds, view.spareRounds);
    // The input does not reload from a spare count that the ammunition read-out shows as 0.
    view.canReload =
        view.spareRounds > 0 && view.spareRounds != PlayerBulletAddScript::kSpareCountedAsNone;
    if (const auto* shooter = weapon.getComponent<kits::fp::vp_FPWeaponShooter>())
      view.reloading = shooter->Reloading();
  }
  // Counted whatever weapon is in hand; 1 loaded and 2 spare make 3 grenades.
  if (static_cast<int>(weapons.size()) >= kThrowerSlot) {
    int loaded = 0, spare = 0;
    rounds(*weapons[kThrowerSlot - 1], loaded, spare);
    view.grenades = loaded + spare;
  }
  return view;
}

}  // namespace app::pilot
