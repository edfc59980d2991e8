#pragma once
// The game's frames and pictures: the engine's frame of the scene with the game's screen
// effects over the 3D view (the colour filter and the blood overlay), the player's
// crosshair and the on-screen joysticks' knobs where the sticks are pushed, drawn offscreen
// into
// PNG files for `korvane shot`, the `screenshot` script command and tests.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/render/Frame.h"

namespace engine {
class World;
}

namespace app::frontend {

// The frame of `world` for a target of `target` pixels, screen effects included.
engine::render::Frame gameFrame(engine::World& world, glm::ivec2 target);

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // rows top first
};

// Draws the world's frame offscreen (EGL surfaceless; the context is kept for the next
// picture of the same size). False with the reason in `error` when no context can be made.
bool renderPicture(engine::World& world, glm::ivec2 target, Picture& picture, std::string& error);
// Whether a picture file of this name is written as JPEG (".jpg" or ".jpeg", any case).
bool isJpegName(const std::string& file);
// renderPicture, then the file: JPEG when isJpegName, else PNG. False with the reason in
// `error`.
bool writeScreenshot(engine::World& world, glm::ivec2 target, const std::string& file,
                     std::string& error);

}  // namespace app::frontend
