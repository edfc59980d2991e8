#pragma once
// Reads one screen state for the layout check: the world's shown controls, modal panels and
// enemy markers, and the frame drawn of it (texts, shades, the 3D view's camera), into a
// plain LayoutView in the frame's target pixels. On an upright screen the frame is the "turn
// your phone" screen, and only its texts are read.
#include "app/layout/LayoutView.h"

namespace engine {
class World;
}
namespace engine::render {
struct Frame;
}

namespace app::layout {

LayoutView senseLayout(engine::World& world, const engine::render::Frame& frame);

}  // namespace app::layout
