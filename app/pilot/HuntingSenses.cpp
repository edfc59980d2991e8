/*
 * Builds a fresh HuntView from the scene by following the level manager to the chosen level and
 * its player rig. The rig's components decide between sniper and assault and supply the eye, look
 * speed and weapon state. Only when those are found does the view become live; after that, living
 * targets are gathered and rays from the eye settle which are visible and what the crosshair
 * meets. An earlier return leaves controlsLive false, which callers must test before using the
 * rest.
 */
#include "app/pilot/HuntingSenses.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayHit.h"
#include "engine/render/Camera.h"
#include "game/combat/ControlOptions.h"
#include "game/combat/DamageManager.h"
#include "game/combat/FPSInputController.h"
#include "game/combat/Hit_Body.h"
#include "game/combat/Hit_Head.h"
#include "game/combat/vp_FPInput.h"
#include "game/hunting/HuntingEnemyAI.h"
#include "game/hunting/HuntingLevelScript.h"
#include "game/hunting/gameLevelManagerScript.h"
#include "game/hunting/playerDamageHandlerScript.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPInputReader.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_PlayerDamageHandler.h"
#include "kits/fp/vp_PlayerInventory.h"
#include "kits/sniper/SniperCharacter.h"
#include "kits/sniper/SniperGunHandler.h"

namespace app::pilot {
namespace {

// Sight and crosshair rays end here, so a target farther than 600 is listed but not visible.
constexpr float kRange = 600;

// The living target that `object` belongs to, nullptr for none.
const HuntingEnemyAI* targetOf(const engine::SceneObject& object) {
  // A ray hits a collider that may sit deep in the body, so the search climbs to the AI above it.
  // A target without a DamageManager counts as living.
  const auto* ai = object.getComponentInParent<HuntingEnemyAI>();
  if (!ai) return nullptr;
  const auto* damage = ai->getComponent<DamageManager>();
  return damage && damage->isDead ? nullptr : ai;
}

// The rig's colliders sit on a layer of their own; rays leave that layer out.
std::uint32_t othersMask(const engine::SceneObject& rig) {
  // The rays start at the eye, and without this mask the player's own colliders could be the first
  // thing hit.
  return engine::LayerSet::kAll & ~engine::LayerSet::bit(rig.layer);
}

}  // namespace

bool HuntingSenses::present(engine::World& world) {
  return world.findObjectOfType<gameLevelManagerScript>(true) != nullptr;
}

HuntView HuntingSenses::look(engine::World& world) const {
  HuntView view;
  view.time = world.time();
  auto* manager = world.findObjectOfType<gameLevelManagerScript>(true);
  HuntingLevelScript* level = manager ? manager->chosenLevel() : nullptr;
  engine::SceneObject* rig = level ? level->player.get() : nullptr;
  // Every link must exist and be active, and levelendcheck must still be true, before the rig is
  // read.
  if (!level || !rig || !rig->activeInHierarchy() || !level->controlCanvas ||
      !level->controlCanvas->activeInHierarchy() || !manager->levelendcheck)
    return view;

  const engine::Transform* eye = nullptr;
  if (auto* handler = rig->getComponent<kits::sniper::SniperGunHandler>()) {
    view.kind = HuntKind::Sniper;
    eye = handler->ViewCamera ? handler->ViewCamera->transform() : &rig->transform();
    const auto* character = rig->getComponent<kits::sniper::SniperCharacter>();
    const auto* input = rig->getComponent<FPSInputController>();
    // The factors multiply: a sensitivity of 2, a LookSensitivity of 1.5 and a look scale of 0.5
    // would give 1.5 degrees per unit on both axes.
    const float perUnit = (input ? input->sensitivity : FPSInputController::kSensitivity) *
                          (character ? character->LookSensitivity : 1) *
                          ControlOptions::lookScale();
    view.lookDegreesPerUnit = {perUnit, perUnit};
    // With no gun the counts stay 0, and zero spare rounds keep the brain from asking for a
    // reload.
    if (const kits::sniper::SniperGun* gun = handler->Gun()) {
      view.loadedRounds = gun->Rounds;
      view.spareRounds = gun->SpareRounds;
      view.reloading = gun->Reloading();
    }
  } else if (auto* hub = rig->getComponent<kits::fp::vp_FPPlayerEventHandler>()) {
    view.kind = HuntKind::Assault;
    const auto* camera = rig->getComponentInChildren<kits::fp::vp_FPCamera>();
    const auto* reader = rig->getComponent<kits::fp::vp_FPInputReader>();
    // The kind is already Assault at this point, but the view is still not live.
    if (!camera || !reader || hub->Pause || !hub->AllowGameplayInput || hub->Dead.Active())
      return view;
    eye = camera->transform();
    const auto* own = dynamic_cast<const vp_FPInput*>(reader);
    // The time scale is part of the product, so at half speed a full axis is reckoned to turn the
    // view half as far.
    const float sensitivity = (own ? own->sensitivity : vp_FPInput::kDefaultSensitivity) *
                              world.timeScale() * ControlOptions::lookScale();
    view.lookDegreesPerUnit = reader->MouseLookSensitivity * sensitivity;
    view.weaponSlot = hub->CurrentWeaponIndex();
  } else {
    return view;
  }
  // Both branches that reach this point have set eye, so it is not null below.
  view.controlsLive = true;
  view.eye = eye->position();
  view.forward = eye->forward();
  // The camera is looked for on the eye's own object only; without one the view keeps its default
  // of 60 degrees.
  if (const engine::SceneObject* holder = eye->sceneObject())
    if (const auto* camera = holder->getComponent<engine::Camera>())
      view.fieldOfView = camera->fieldOfView;
  // The sniper rig's handler is tried first, then the first-person one; with neither, health stays
  // 0.
  if (const auto* sniper = rig->getComponent<playerDamageHandlerScript>())
    view.health = sniper->health;
  else if (const auto* fp = rig->getComponent<kits::fp::vp_PlayerDamageHandler>())
    view.health = fp->CurrentHealth;
  const std::uint32_t mask = othersMask(*rig);

  for (HuntingEnemyAI* ai : world.findObjectsOfType<HuntingEnemyAI>()) {
    const auto* damage = ai->getComponent<DamageManager>();
    if (damage && damage->isDead) continue;
    TargetSight sight;
    // The address serves as the key. It is unique only among targets alive together, since a later
    // object may get the same address.
    sight.key = reinterpret_cast<std::uintptr_t>(ai);
    const engine::SceneObject& body = *ai->sceneObject();
    const auto* chest = body.getComponentInChildren<Hit_Body>();
    const auto* head = body.getComponentInChildren<Hit_Head>();
    // Without a Hit_Body the chest is taken 1 above the body's origin. Without a Hit_Head the head
    // is 0.8 above the chest, so a target with neither has its head at 1.8.
    sight.chest =
        chest ? chest->transform()->position() : body.transform().position() + glm::vec3(0, 1, 0);
    sight.head = head ? head->transform()->position() : sight.chest + glm::vec3(0, 0.8f, 0);
    sight.distance = glm::distance(view.eye, sight.chest);
    engine::RayHit hit;
    const glm::vec3 toChest = sight.chest - view.eye;
    // The first thing hit must belong to this very target. One of its own limbs in the way still
    // counts as visible, while another target standing in front hides it.
    sight.visible =
        engine::Physics::raycast(view.eye, glm::normalize(toChest), hit, kRange, mask) &&
        hit.sceneObject && targetOf(*hit.sceneObject) == ai;
    view.targets.push_back(sight);
  }
  engine::RayHit hit;
  // This ray follows the view, not a chest, so it can name a target whose chest is hidden. A wall
  // or a dead body met first leaves crosshairOn at 0.
  if (!view.targets.empty() &&
      engine::Physics::raycast(view.eye, view.forward, hit, kRange, mask) && hit.sceneObject)
    if (const HuntingEnemyAI* on = targetOf(*hit.sceneObject))
      view.crosshairOn = reinterpret_cast<std::uintptr_t>(on);
  return view;
}

}  // namespace app::pilot
