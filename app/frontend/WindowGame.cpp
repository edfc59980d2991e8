#include "app/frontend/WindowGame.h"

#include <chrono>
#include <thread>

#include "app/Session.h"
#include "app/frontend/GameAudio.h"
#include "app/frontend/GameFrame.h"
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
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  const auto step =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(world.frameStep()));
  for (long long frame = 0; !world.quitRequested() && (maxFrames <= 0 || frame < maxFrames);
       ++frame) {
    if (!window.pollEvents(controls)) break;
    // A window taller than wide shows the game in a band (engine::render::letterboxFor).
    const glm::ivec2 size{window.width(), window.height()};
    const engine::render::ViewArea view = engine::render::letterboxFor(size);
    const AppOptions drawn = drawnOptions(session.options(), view.size);
    world.setScreenSize(drawn.screen);
    world.setSafeAreaInsets(drawn.safeArea);
    controls.apply(world);
    world.step();
    audio.frame(world, world.frameStep());
    window.bind();
    engine::render::Frame picture = gameFrame(world, view.size);
    if (view.size != size) {
      picture.origin = view.origin;
      picture.canvas = size;
    }
    renderer.draw(picture);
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
