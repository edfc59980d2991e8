// Drawing the game's frame offscreen into pictures and PNG files (the front-end module); the
// frame itself is built by app/GameFrame.cpp.
#include "app/frontend/GameFrame.h"

#include <map>
#include <memory>
#include <utility>

#include "app/OutputFile.h"
#include "engine/platform/desktop/OffscreenTarget.h"
#include "engine/render/gl/GlRenderer.h"

namespace app::frontend {
namespace {

struct Offscreen {
  std::unique_ptr<engine::platform::OffscreenTarget> target;
  std::unique_ptr<engine::render::GlRenderer> renderer;
};

}  // namespace

bool renderPicture(engine::World& world, glm::ivec2 target, Picture& picture, std::string& error) {
  // One context per picture size, kept for the process's life: ending a GL context would
  // unload the driver while its allocations are still counted.
  static auto& offscreens = *new std::map<std::pair<int, int>, Offscreen*>;
  Offscreen*& offscreen = offscreens[{target.x, target.y}];
  if (!offscreen) {
    auto made = std::make_unique<Offscreen>();
    made->target = std::make_unique<engine::platform::OffscreenTarget>(target.x, target.y);
    if (!made->target->ok()) {
      error = made->target->error();
      offscreens.erase({target.x, target.y});
      return false;
    }
    made->renderer =
        std::make_unique<engine::render::GlRenderer>(engine::render::defaultFontFile());
    offscreen = made.release();
  }
  offscreen->target->bind();
  offscreen->renderer->draw(gameFrame(world, target));
  offscreen->target->finish();
  picture.width = target.x;
  picture.height = target.y;
  picture.rgba = engine::render::readPixels(target.x, target.y);
  return true;
}

bool writeScreenshot(engine::World& world, glm::ivec2 target, const std::string& file,
                     std::string& error) {
  Picture picture;
  if (!renderPicture(world, target, picture, error)) return false;
  const std::string png = engine::render::encodePng(picture.width, picture.height, picture.rgba);
  if (png.empty()) {
    error = file + ": cannot encode the picture";
    return false;
  }
  return writeOutputFile(file, png, error);
}

}  // namespace app::frontend
