#pragma once
// What the fight shows beyond the scene's own objects, drawn only in frames: the posers that
// set soldiers' and weapons' poses from their state, and the layers for the muzzle flash of
// the player's weapon, the hit marker at the crosshair (red and larger for a head shot), the
// arc at the screen's edge toward whoever last hit the player, and the kill notice. The
// marks over the view go under the scene's own UI, so a panel that covers the screen (pause,
// fail, complete) also covers them.
#include <vector>

#include "engine/render/Frame.h"

namespace engine {
class World;
}

namespace app::frontend {

// Puts `draws` at the bottom of the 2D layer, in their order, over the 3D view.
void drawUnderUi(engine::render::Frame& frame, std::vector<engine::render::UiDraw> draws);

void poseFigures(engine::World& world);
void muzzleFlashes(engine::World& world, engine::render::Frame& frame, float scale);
void hitMarker(engine::World& world, engine::render::Frame& frame, float scale);
void damageDirection(engine::World& world, engine::render::Frame& frame, float scale);
void killNotice(engine::World& world, engine::render::Frame& frame, float scale);

}  // namespace app::frontend
