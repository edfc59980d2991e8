#pragma once
// The sniper kit's gun handler (on the sniper's object): holds the guns (one in hand, the
// others hidden), aims them through its view camera, and zooms the camera's field of view
// through the gun's zoom steps. Breath holding steadies the scope: Breath follows
// HoldBreathTarget (0 breathing, 1 held) at BreathSpeed per second.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/render/Camera.h"
#include "kits/sniper/SniperGun.h"

namespace kits::sniper {

class SniperGunHandler : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<SniperGunHandler>& t);

  // The guns in switching order; none given: the guns among this object's children.
  std::vector<engine::Ref<SniperGun>> Guns;
  int CurrentGun = 0;
  // Aims the shots and shows the zoom; none: the first camera among the children.
  engine::Ref<engine::Camera> ViewCamera;
  float NormalFieldOfView = 60;
  bool Zoomed = false;
  int ZoomLevel = 0;  // index into the gun's zoom steps
  float HoldBreathTarget = 0;
  float Breath = 0;
  float BreathSpeed = 1;

  SniperGun* Gun() const;
  bool Shoot();
  bool Reload();
  void ToggleZoom();
  // Moves the zoom step by `steps` (kept within the gun's steps); shown at once when zoomed.
  void ZoomAdjust(int steps);
  // The next gun (wrapping round): the old one's reload ends; a zoomed scope stays zoomed,
  // at the new gun's widest step.
  void SwitchGun();
  void OffsetAdjust(const glm::vec2& by);

 protected:
  void created() override;
  void started() override;
  void update() override;

 private:
  void showCurrent();
  void applyZoom();
};

}  // namespace kits::sniper
