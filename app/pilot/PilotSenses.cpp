#include "app/pilot/PilotSenses.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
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
#include "kits/fp/vp_PlayerInventory.h"

namespace app::pilot {
namespace {

using kits::fp::vp_FPPlayerEventHandler;

constexpr float kCrosshairRange = 400;
constexpr int kThrowerSlot = 3;
// Where a soldier without body parts is aimed at, above its feet.
constexpr glm::vec3 kChestHeight{0, 1.2f, 0};
constexpr glm::vec3 kHeadHeight{0, 1.7f, 0};

void readBody(const engine::GameObject& soldier, SoldierSight& sight) {
  sight.feet = soldier.transform().position();
  sight.chest = sight.feet + kChestHeight;
  sight.head = sight.feet + kHeadHeight;
  bool chest = false, head = false;
  for (const kits::ai::BodyPart* part : soldier.getComponentsInChildren<kits::ai::BodyPart>()) {
    const glm::vec3 at = part->transform()->position();
    if (part->IsBodyShot && !chest) {
      sight.chest = at;
      chest = true;
    } else if (!part->IsBodyShot && !head) {
      sight.head = at;
      head = true;
    }
  }
}

// The living soldier that `object` belongs to, 0 for none.
std::uintptr_t soldierOf(const engine::GameObject& object, const PilotView& view,
                         const std::vector<const engine::GameObject*>& soldiers) {
  for (std::size_t i = 0; i < soldiers.size(); ++i)
    if (kits::ai::sight_line::isWithin(object, *soldiers[i])) return view.soldiers[i].key;
  return 0;
}

}  // namespace

vp_FPPlayerEventHandler* PilotSenses::findPlayer(engine::World& world) {
  return world.findObjectOfType<vp_FPPlayerEventHandler>(true);
}

vp_FPPlayerEventHandler* PilotSenses::player(engine::World& world) {
  if (!player_) {
    player_ = findPlayer(world);
    if (player_) {
      reader_ = player_->getComponent<kits::fp::vp_FPInputReader>();
      camera_ = player_->gameObject()->getComponentInChildren<kits::fp::vp_FPCamera>(true);
    }
  }
  return player_.get();
}

void PilotSenses::forget() {
  player_.reset();
  reader_.reset();
  camera_.reset();
}

PilotView PilotSenses::look(engine::World& world) {
  PilotView view;
  view.time = world.time();
  vp_FPPlayerEventHandler* hub = player(world);
  if (!hub || !hub->gameObject()->activeInHierarchy()) return view;
  const engine::GameObject& body = *hub->gameObject();
  const kits::fp::vp_FPInputReader* reader = reader_.get();
  const kits::fp::vp_FPCamera* camera = camera_.get();
  view.controlsLive = reader && reader->isActiveAndEnabled() && camera &&
                      camera->isActiveAndEnabled() && !hub->Pause && hub->AllowGameplayInput &&
                      !hub->Dead.Active();
  if (!view.controlsLive) return view;

  const engine::Transform& eye = *camera->transform();
  view.eye = eye.position();
  view.forward = eye.forward();
  view.feet = body.transform().position();
  const float sensitivity = [&] {
    const auto* own = dynamic_cast<const vp_FPInput*>(reader);
    return own ? own->sensitivity : vp_FPInput::kDefaultSensitivity;
  }() * world.timeScale();
  view.lookDegreesPerUnit = reader->MouseLookSensitivity * sensitivity;

  // The living soldiers of this world.
  std::vector<const engine::GameObject*> soldiers;
  for (const kits::ai::LivingCharacter& c : kits::ai::LivingCharacters::all()) {
    const engine::GameObject* g = c.object.get();
    if (!g || &g->world() != &world || g == &body || !g->activeInHierarchy()) continue;
    const auto* health = g->getComponent<kits::ai::CharacterHealth>();
    if (health && !health->isAlive()) continue;
    SoldierSight sight;
    sight.key = reinterpret_cast<std::uintptr_t>(g);
    readBody(*g, sight);
    sight.chestVisible = kits::ai::sight_line::isClear(view.eye, sight.chest, body, g);
    sight.headVisible = kits::ai::sight_line::isClear(view.eye, sight.head, body, g);
    sight.visible = sight.chestVisible || sight.headVisible;
    view.soldiers.push_back(sight);
    soldiers.push_back(g);
  }
  engine::RaycastHit hit;
  if (kits::ai::sight_line::firstHit(view.eye, view.forward, kCrosshairRange, body, hit) &&
      hit.gameObject)
    view.crosshairOn = soldierOf(*hit.gameObject, view, soldiers);

  // Orbs lie at the scene's root.
  for (const engine::GameObject* g : world.roots())
    if (g->activeInHierarchy() && !g->destroyPending() &&
        g->name.find(PlayerComponentHandlerScript::kOrbName) != std::string::npos)
      view.orbs.push_back(g->transform().position());

  // The weapons once per frame: listing them walks the player's hierarchy.
  const std::vector<kits::fp::vp_FPWeapon*> weapons = hub->Weapons();
  kits::fp::vp_PlayerInventory* inventory = hub->Inventory();
  auto rounds = [&](const kits::fp::vp_FPWeapon& weapon, int& loaded, int& spare) {
    const kits::fp::vp_UnitBank* bank =
        inventory ? inventory->UnitBankOfItem(weapon.ItemName) : nullptr;
    loaded = bank ? bank->Count : 0;
    spare = bank ? inventory->GetUnitCount(bank->UnitType) : 0;
  };
  view.weaponSlot = hub->CurrentWeaponIndex();
  if (view.weaponSlot >= 1 && view.weaponSlot <= static_cast<int>(weapons.size())) {
    const kits::fp::vp_FPWeapon& weapon = *weapons[static_cast<std::size_t>(view.weaponSlot - 1)];
    rounds(weapon, view.loadedRounds, view.spareRounds);
    if (const auto* shooter = weapon.getComponent<kits::fp::vp_FPWeaponShooter>())
      view.reloading = shooter->Reloading();
  }
  if (static_cast<int>(weapons.size()) >= kThrowerSlot) {
    int loaded = 0, spare = 0;
    rounds(*weapons[kThrowerSlot - 1], loaded, spare);
    view.grenades = loaded + spare;
  }
  return view;
}

}  // namespace app::pilot
