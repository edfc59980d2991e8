#pragma once
// What the fight shows beyond the scene's own objects, drawn only in frames: the posers that
// set soldiers' and weapons' poses from their state, and the layers for the muzzle flash of
// the player's weapon, the hit marker at the crosshair (red and larger for a head shot), the
// arc at the screen's edge toward whoever last hit the player, and the kill notice.
#include "engine/render/Frame.h"

namespace engine {
class World;
}

namespace app::frontend {

void poseFigures(engine::World& world);
void muzzleFlashes(engine::World& world, engine::render::Frame& frame, float scale);
void hitMarker(engine::World& world, engine::render::Frame& frame, float scale);
void damageDirection(engine::World& world, engine::render::Frame& frame, float scale);
void killNotice(engine::World& world, engine::render::Frame& frame, float scale);

}  // namespace app::frontend
