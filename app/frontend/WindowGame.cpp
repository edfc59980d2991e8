#include "app/frontend/WindowGame.h"

#include <chrono>
#include <thread>

#include "app/Session.h"
#include "app/frontend/FramePacer.h"
#include "app/frontend/GameAudio.h"
#include "app/frontend/GameFrame.h"
#include "app/frontend/ViewScaler.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopControls.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/GlRenderer.h"

namespace app::frontend {

namespace {
// A desktop monitor's usual density, where the display does not tell its own.
constexpr float kDesktopPixelsPerInch = 96;
}  // namespace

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
  const auto start = Clock::now();
  auto since = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  FramePacer pacer(world.frameStep());
  for (long long frame = 0; !world.quitRequested() && (maxFrames <= 0 || frame < maxFrames);
       ++frame) {
    if (!window.pollEvents(controls)) break;
    const auto started = Clock::now();
    // A window taller than wide shows the game in a band (engine::render::letterboxFor).
    const glm::ivec2 size{window.width(), window.height()};
    const engine::render::ViewArea view = engine::render::letterboxFor(size);
    const AppOptions drawn = drawnOptions(session.options(), view.size);
    world.setScreenSize(drawn.screen);
    world.setSafeAreaInsets(drawn.safeArea);
    world.setPixelsPerInch(engine::Screen::pixelsPerInchFor(
        window.pixelsPerInch(), glm::vec2(view.size), drawn.screen, kDesktopPixelsPerInch));
    controls.apply(world);
    // As many game steps as real time has passed: a slow frame does not slow the game.
    for (int steps = pacer.stepsAt(since()); steps > 0 && !world.quitRequested(); --steps) {
      world.step();
      audio.frame(world, world.frameStep());
    }
    window.bind();
    engine::render::Frame picture = gameFrame(world, view.size);
    if (view.size != size) {
      picture.origin = view.origin;
      picture.canvas = size;
    }
    picture.viewScale = scaler.scale();
    renderer.draw(picture);
    // Timed before the swap, which waits for the display.
    renderer.finish();
    scaler.frameTook(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    window.present();
    const double wait = pacer.nextDue() - since();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  return true;
}

}  // namespace app::frontend
