#include "kits/fp/vp_FPCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"

namespace kits::fp {

KORVANE_REGISTER(vp_FPCamera)

vp_FPPlayerEventHandler* vp_FPCamera::player() const {
  return gameObject()->getComponentInParent<vp_FPPlayerEventHandler>();
}

void vp_FPCamera::onEnable() {
  if (vp_FPPlayerEventHandler* hub = player())
    hub->HeadImpact.Add(this, [this](float impact) { LastHeadImpact = impact; });
}

void vp_FPCamera::onDisable() {
  if (vp_FPPlayerEventHandler* hub = player()) hub->Unregister(this);
}

}  // namespace kits::fp
