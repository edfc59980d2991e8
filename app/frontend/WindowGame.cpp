#include "app/frontend/WindowGame.h"

#include <chrono>
#include <thread>

#include "app/Session.h"
#include "app/frontend/GameAudio.h"
#include "app/frontend/GameFrame.h"
#include "app/frontend/ViewScaler.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopControls.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/GlRenderer.h"

namespace app::frontend {

bool displayPresent() {
  return engine::platform::Window::displayPresent();
}

bool playInWindow(Session& session, std::string& error, long long maxFrames) {
  engine::platform::Window window("Korvane", kWindowWidth, kWindowHeight);
  if (!window.ok()) {
    error = window.error();
    return false;
  }
  engine::render::GlRenderer renderer(engine::render::defaultFontFile());
  GameAudio audio;
  engine::platform::DesktopControls controls;
  engine::World& world = session.world();
  ViewScaler scaler;
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  const auto step =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(world.frameStep()));
  for (long long frame = 0; !world.quitRequested() && (maxFrames <= 0 || frame < maxFrames);
       ++frame) {
    if (!window.pollEvents(controls)) break;
    const auto started = Clock::now();
    const glm::ivec2 target{window.width(), window.height()};
    world.setScreenSize(engine::render::logicalScreenFor(target));
    controls.apply(world);
    world.step();
    audio.frame(world, world.frameStep());
    window.bind();
    engine::render::Frame drawn = gameFrame(world, target);
    drawn.viewScale = scaler.scale();
    renderer.draw(drawn);
    // Timed before the swap, which waits for the display.
    renderer.finish();
    scaler.frameTook(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    window.present();
    // One frame step of game per frame step of real time; a slow frame is not made up.
    next += step;
    const auto now = Clock::now();
    if (next > now)
      std::this_thread::sleep_until(next);
    else
      next = now;
  }
  return true;
}

}  // namespace app::frontend
