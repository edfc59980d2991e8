#include "app/frontend/GameFrame.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/desktop/OffscreenTarget.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/GlRenderer.h"
#include "kits/effects/BloodOverlay.h"
#include "kits/effects/ScreenColorFilter.h"

namespace app::frontend {
namespace {

constexpr float kBloodStrength = 0.85f;

void screenEffects(engine::World& world, engine::render::Frame& frame, float) {
  const glm::vec2 whole{frame.target};
  for (auto* filter : world.findObjectsOfType<kits::effects::ScreenColorFilter>())
    if (filter->isActiveAndEnabled())
      frame.ui.insert(frame.ui.begin(), {engine::render::Shape2D::Tint,
                                         {0, 0},
                                         whole,
                                         filter->color,
                                         {},
                                         0,
                                         "screen colour filter"});
  for (auto* blood : world.findObjectsOfType<kits::effects::BloodOverlay>())
    if (blood->isActiveAndEnabled() && blood->intensity() > 0) {
      const engine::Color red{0.55f, 0.02f, 0.02f, blood->intensity() * kBloodStrength};
      frame.ui.insert(
          frame.ui.begin(),
          {engine::render::Shape2D::Vignette, {0, 0}, whole, red, {}, 0, "blood overlay"});
    }
}

const engine::render::FrameBuilder& builder() {
  static const engine::render::FrameBuilder b = [] {
    engine::render::FrameBuilder fb;
    fb.addLayer(screenEffects);
    return fb;
  }();
  return b;
}

struct Offscreen {
  std::unique_ptr<engine::platform::OffscreenTarget> target;
  std::unique_ptr<engine::render::GlRenderer> renderer;
};

}  // namespace

engine::render::Frame gameFrame(engine::World& world, glm::ivec2 target) {
  return builder().build(world, target);
}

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
  if (!engine::render::writePng(file, picture.width, picture.height, picture.rgba)) {
    error = file + ": cannot write the picture";
    return false;
  }
  return true;
}

}  // namespace app::frontend
