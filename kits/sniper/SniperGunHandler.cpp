/*
 * Directs shots, reloads and zoom to the gun at CurrentGun, while each gun keeps its own rounds
 * and timing. created() fills in missing guns and a missing camera, and started() then shows the
 * current gun and sets the field of view. Zoomed, ZoomLevel and CurrentGun are plain fields: a
 * direct write to them reaches the camera or the guns' visibility only when a later call runs
 * applyZoom() or showCurrent().
 */
#include "kits/sniper/SniperGunHandler.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace kits::sniper {

void SniperGunHandler::describe(engine::TypeInfo<SniperGunHandler>& t) {
  using H = SniperGunHandler;
  t.field("Guns", &H::Guns)
      .field("CurrentGun", &H::CurrentGun)
      .field("ViewCamera", &H::ViewCamera)
      .field("NormalFieldOfView", &H::NormalFieldOfView)
      .field("Zoomed", &H::Zoomed)
      .field("ZoomLevel", &H::ZoomLevel)
      .field("HoldBreathTarget", &H::HoldBreathTarget)
      .field("Breath", &H::Breath)
      .field("BreathSpeed", &H::BreathSpeed)
      .operation("Shoot", &H::Shoot)
      .operation("Reload", &H::Reload)
      .operation("ToggleZoom", &H::ToggleZoom)
      .operation("ZoomAdjust", &H::ZoomAdjust)
      .operation("SwitchGun", &H::SwitchGun);
}

KORVANE_REGISTER(SniperGunHandler)

void SniperGunHandler::created() {
  if (Guns.empty())
    for (SniperGun* gun : sceneObject()->getComponentsInChildren<SniperGun>(true))
      Guns.emplace_back(gun);
  if (!ViewCamera) ViewCamera = sceneObject()->getComponentInChildren<engine::Camera>(true);
}

void SniperGunHandler::started() {
  showCurrent();
  applyZoom();
}

SniperGun* SniperGunHandler::Gun() const {
  // CurrentGun is public and may hold any value, so an index outside the list gives nullptr, which
  // the callers test for.
  if (CurrentGun < 0 || CurrentGun >= static_cast<int>(Guns.size())) return nullptr;
  return Guns[static_cast<std::size_t>(CurrentGun)].get();
}

bool SniperGunHandler::Shoot() {
  SniperGun* gun = Gun();
  if (!gun) return false;
  const engine::Transform& aim = ViewCamera ? *ViewCamera->transform() : *transform();
  // The root object is passed as the shot's owner, so the owner is the top of the hierarchy even
  // when the handler sits deeper in it.
  return gun->Shoot(aim.position(), aim.rotation(), transform()->root()->sceneObject());
}

bool SniperGunHandler::Reload() {
  SniperGun* gun = Gun();
  return gun && gun->Reload();
}

void SniperGunHandler::ToggleZoom() {
  Zoomed = !Zoomed;
  applyZoom();
}

void SniperGunHandler::ZoomAdjust(int steps) {
  SniperGun* gun = Gun();
  // Three zoom steps give last = 2, so level 1 moved by 5 stops at 2. A gun without steps gives
  // -1, which the max below raises to 0 to keep the clamp range valid.
  const int last = gun ? static_cast<int>(gun->ZoomFieldsOfView.size()) - 1 : 0;
  ZoomLevel = std::clamp(ZoomLevel + steps, 0, std::max(0, last));
  applyZoom();
}

void SniperGunHandler::SwitchGun() {
  if (Guns.empty()) return;
  // This has to come before CurrentGun changes, because Gun() would then return the next gun.
  if (SniperGun* gun = Gun()) gun->CancelReload();
  // Clamping first brings a stray index back into the list before the step. With three guns, 2
  // goes to 3 % 3 = 0, and 7 is held at 2 and also goes to 0.
  CurrentGun = (std::clamp(CurrentGun, 0, static_cast<int>(Guns.size()) - 1) + 1) %
               static_cast<int>(Guns.size());
  ZoomLevel = 0;
  showCurrent();
  applyZoom();
}

void SniperGunHandler::OffsetAdjust(const glm::vec2& by) {
  if (SniperGun* gun = Gun()) gun->AdjustOffset(by);
}

void SniperGunHandler::showCurrent() {
  // Empty references are skipped but still count as positions, so the indices match CurrentGun. An
  // index outside the list hides all the guns.
  for (std::size_t i = 0; i < Guns.size(); ++i)
    if (SniperGun* gun = Guns[i].get())
      gun->sceneObject()->setActive(static_cast<int>(i) == CurrentGun);
}

void SniperGunHandler::applyZoom() {
  if (!ViewCamera) return;
  SniperGun* gun = Gun();
  if (Zoomed && gun && !gun->ZoomFieldsOfView.empty()) {
    // The level is clamped again because ZoomLevel can be written directly; the field itself is
    // left as it was.
    const auto level = static_cast<std::size_t>(
        std::clamp(ZoomLevel, 0, static_cast<int>(gun->ZoomFieldsOfView.size()) - 1));
    ViewCamera->fieldOfView = gun->ZoomFieldsOfView[level];
  } else {
    ViewCamera->fieldOfView = NormalFieldOfView;
  }
}

void SniperGunHandler::update() {
  const float target = std::clamp(HoldBreathTarget, 0.0f, 1.0f);
  // The step scales with frame time: at a BreathSpeed of 1, a frame of 0.25 seconds moves Breath
  // by at most 0.25.
  const float step = BreathSpeed * static_cast<float>(world().deltaTime());
  Breath = engine::math::moveTowards(Breath, target, step);
}

}  // namespace kits::sniper
