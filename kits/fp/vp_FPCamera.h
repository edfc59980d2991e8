#pragma once
// The player's first-person camera rig (on the camera object under the player). Its
// transform gives the view position and direction; the head kicks that hits send through
// the player's event hub are kept for the view to show.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"

namespace kits::fp {

class vp_FPPlayerEventHandler;

class vp_FPCamera : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPCamera>& t) {
    t.field("LastHeadImpact", &vp_FPCamera::LastHeadImpact);
  }

  // The last head kick received (its sign gives the side).
  float LastHeadImpact = 0;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  vp_FPPlayerEventHandler* player() const;
};

}  // namespace kits::fp
