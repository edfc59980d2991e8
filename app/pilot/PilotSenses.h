#pragma once
// What the pilot reads from the scene each frame: the player's view (camera position and
// direction, how fast the look axes turn it), whether the player can act, the living
// soldiers (where their feet, chest and head are, and whether the player's eye sees them),
// the soldier under the crosshair, the dropped orbs, and the weapon in hand with its rounds
// and the grenades left. It only reads.
#include "app/pilot/PilotView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace kits::fp {
class vp_FPCamera;
class vp_FPInputReader;
class vp_FPPlayerEventHandler;
}  // namespace kits::fp

namespace app::pilot {

class PilotSenses {
 public:
  // The player of the loaded scene (shown or not); nullptr when the scene has none.
  static kits::fp::vp_FPPlayerEventHandler* findPlayer(engine::World& world);

  // This frame's view. Without a shown player, `controlsLive` is false and nothing else is
  // filled in.
  PilotView look(engine::World& world);
  void forget();

 private:
  kits::fp::vp_FPPlayerEventHandler* player(engine::World& world);

  // Found once per scene: the player, its input reader and its camera rig.
  engine::Ref<kits::fp::vp_FPPlayerEventHandler> player_;
  engine::Ref<kits::fp::vp_FPInputReader> reader_;
  engine::Ref<kits::fp::vp_FPCamera> camera_;
};

}  // namespace app::pilot
