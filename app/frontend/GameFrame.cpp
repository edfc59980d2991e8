// Drawing the game's frame offscreen into pictures and PNG or JPEG files (the front-end module);
// the frame itself is built by app/GameFrame.cpp.
#include "app/frontend/GameFrame.h"

#include <cctype>
#include <filesystem>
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
  // A new size gets a null entry here, and the reference lets the code below fill it in place.
  Offscreen*& offscreen = offscreens[{target.x, target.y}];
  if (!offscreen) {
    auto made = std::make_unique<Offscreen>();
    made->target = std::make_unique<engine::platform::OffscreenTarget>(target.x, target.y);
    if (!made->target->ok()) {
      error = made->target->error();
      // Takes the null entry out again, so a later call for this size starts anew. The reference
      // `offscreen` is dead after this and must not be used.
      offscreens.erase({target.x, target.y});
      return false;
    }
    // Made only once the target is up, since GL objects need a context to be created in.
    made->renderer =
        std::make_unique<engine::render::GlRenderer>(engine::render::defaultFontFile());
    offscreen = made.release();
  }
  // Bound on each call, because a picture of another size may have been drawn in between.
  offscreen->target->bind();
  offscreen->renderer->draw(gameFrame(world, target));
  offscreen->target->finish();
  picture.width = target.x;
  picture.height = target.y;
  // The pixels are read before another size can be bound in place of this one.
  picture.rgba = engine::render::readPixels(target.x, target.y);
  return true;
}

bool isJpegName(const std::string& file) {
  std::string ext = std::filesystem::path(file).extension().string();
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".jpg" || ext == ".jpeg";
}

bool writeScreenshot(engine::World& world, glm::ivec2 target, const std::string& file,
                     std::string& error) {
  Picture picture;
  if (!renderPicture(world, target, picture, error)) return false;
  // A file named .jpg or .jpeg is written as JPEG (the documentation's pictures, a tenth of
  // the size), anything else as PNG (exact pixels, for tests and tools).
  const std::string bytes =
      isJpegName(file) ? engine::render::encodeJpeg(picture.width, picture.height, picture.rgba)
                       : engine::render::encodePng(picture.width, picture.height, picture.rgba);
  if (bytes.empty()) {
    error = file + ": cannot encode the picture";
    return false;
  }
  return writeOutputFile(file, bytes, error);
}

}  // namespace app::frontend
