#pragma once
// The marks rounds leave, drawn from the world's impact records (kits/effects/ImpactMarks)
// only when a frame is built: on scenery a dark hole lying on the struck face and a short
// puff in the surface's own colour (sand, snow, soil...) or a spray of sparks off metal and
// panels; on a character a short puff of blood in the blood colour the player chose. Holes
// stay for kHoleSeconds; the records' fixed ring keeps at most the newest 48.
#include "engine/render/Frame.h"

namespace engine {
class World;
}

namespace app::frontend {

constexpr double kHoleSeconds = 45;
constexpr double kPuffSeconds = 0.45;   // dust and blood
constexpr double kSparkSeconds = 0.25;  // sparks off metal

// Adds the marks of the world's recorded impacts to the frame's 3D view.
void impactMarks(engine::World& world, engine::render::Frame& frame, float scale);

}  // namespace app::frontend
