// The game in a web page: the same session as `korvane play` (build position 0, the store
// flushed at the end of every frame with changes), drawn on the page's canvas every
// animation frame and fed by its touches, mouse and keys. The store's folder is the page's
// IndexedDB, written after every save. While the page is hidden the game stands still and
// goes on from the same frame when it shows again. For tests the page runs automation
// lines: window.korvane.command(line) returns what the line printed.
#include <emscripten/emscripten.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Session.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "app/frontend/GameAudio.h"
#include "app/frontend/GameFrame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopControls.h"
#include "engine/platform/Screen.h"
#include "engine/platform/web/Canvas.h"
#include "engine/platform/web/PageSaves.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiRect.h"

namespace {

using engine::platform::web::PageSaves;

// Real time is followed in whole frame steps; a page that fell behind (a slow phone, a
// debugger) skips time rather than racing to catch up.
constexpr int kMostStepsPerFrame = 4;
// The finger of the tap on the game's pause button when the page is hidden.
constexpr int kPauseFinger = 80;

struct Page {
  std::ostringstream out, err;
  std::unique_ptr<app::Session> session;
  std::unique_ptr<engine::platform::web::Canvas> canvas;
  std::unique_ptr<engine::render::GlRenderer> renderer;
  std::unique_ptr<app::frontend::GameAudio> audio;
  std::unique_ptr<app::automation::ScriptRunner> runner;
  engine::platform::DesktopControls controls;
  PageSaves saves;
  double owed = 0;  // real seconds not yet played
  double lastTime = -1;
  bool wasHidden = false;
  bool ended = false;
  bool drawn = false;
  // While the built-in pilot plays (`pilot on`), the person's controls are left alone so
  // that they do not undo the pilot's; a new scene gives them back.
  bool piloted = false;
  // The tap on the pause button: 0 none, 1 to go down in the next frame, 2 to lift.
  int pauseTap = 0;
  glm::vec2 pauseAt{0, 0};
  std::string reply;
};

Page* page = nullptr;

// clang-format off
EM_JS(void, korvane_page_says, (const char* kind, const char* text), {
  if (Module.onGameMessage) Module.onGameMessage(UTF8ToString(kind), UTF8ToString(text));
  else console.log(UTF8ToString(kind) + ': ' + UTF8ToString(text));
});
// clang-format on

// The session's output and log lines go to the page's console.
void passOnOutput() {
  for (auto* stream : {&page->out, &page->err}) {
    const std::string text = stream->str();
    if (text.empty()) continue;
    korvane_page_says(stream == &page->out ? "out" : "err", text.c_str());
    stream->str("");
  }
}

void end(const char* why) {
  page->ended = true;
  emscripten_cancel_main_loop();
  page->session->finish();
  PageSaves::sync();
  passOnOutput();
  korvane_page_says("end", why);
}

// The game's own pause when the page is hidden: a tap on the shown pause button (a mission's),
// so that the player comes back to the pause panel and resumes from there.
void pauseTheGame() {
  engine::World& world = page->session->world();
  for (engine::SceneObject* o : world.objectsInOrder(false))
    if (o->name == "PauseButton" && o->activeInHierarchy())
      if (const auto* rect = o->getComponent<engine::ui::UiRect>()) {
        const engine::ui::UiRect::Rect r = rect->screenRect();
        page->pauseAt = r.min + r.size * 0.5f;
        page->pauseTap = 1;
        return;
      }
}

// Hands the pause tap to the input, down in one frame and up in the next, as a finger would.
void tapPause(engine::World& world) {
  if (page->pauseTap == 0) return;
  world.input().queueTouch(
      kPauseFinger, page->pauseTap == 1 ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
      page->pauseAt);
  page->pauseTap = page->pauseTap == 1 ? 2 : 0;
}

void frame() {
  engine::World& world = page->session->world();
  const double now = emscripten_get_now() / 1000.0;
  if (page->canvas->hidden()) {
    // The game stands still; the saves are written before the browser may drop the page.
    if (!page->wasHidden) {
      PageSaves::sync();
      pauseTheGame();
    }
    page->wasHidden = true;
    page->controls.releaseAll();
    page->lastTime = now;
    return;
  }
  page->wasHidden = false;
  const double step = world.frameStep();
  page->owed += page->lastTime < 0 ? step : now - page->lastTime;
  page->lastTime = now;
  if (page->owed > kMostStepsPerFrame * step) page->owed = kMostStepsPerFrame * step;

  page->canvas->pollEvents(page->controls);
  const glm::ivec2 target = page->canvas->pixels();
  world.setScreenSize(engine::render::logicalScreenFor(target));
  world.setPixelsPerInch(engine::Screen::pixelsPerInchFor(
      page->canvas->pixelsPerInch(), glm::vec2(target), world.screenSize(), 96));
  page->runner->setDrawnPixels(glm::vec2(target));
  // At least one step per drawn frame, so that a touch is never lost between frames.
  int steps = 0;
  while ((page->owed >= step || steps == 0) && steps < kMostStepsPerFrame &&
         !world.quitRequested()) {
    if (!page->piloted) page->controls.apply(world);
    tapPause(world);
    world.step();
    page->audio->frame(world, step);
    page->owed = std::max(0.0, page->owed - step);
    ++steps;
  }
  page->canvas->bind();
  page->renderer->draw(app::frontend::gameFrame(world, target));
  page->saves.syncIfChanged(PageSaves::kPrefsFile);
  passOnOutput();
  if (!page->drawn) korvane_page_says("ready", "");
  page->drawn = true;
  if (world.quitRequested()) end("quit");
}

}  // namespace

// The page was hidden (another tab, the phone locked): the saves are written and the game
// pauses itself. Animation frames stop while the page is hidden, so the page tells this.
extern "C" EMSCRIPTEN_KEEPALIVE void korvane_page_hidden() {
  if (!page || !page->runner || page->ended || page->wasHidden) return;
  page->wasHidden = true;
  page->controls.releaseAll();
  PageSaves::sync();
  pauseTheGame();
}

// One automation line on the running game; what it printed (errors included).
extern "C" EMSCRIPTEN_KEEPALIVE const char* korvane_command(const char* line) {
  if (!page || !page->runner) return "the game has not started\n";
  page->reply.clear();
  if (page->ended) return "the game has ended\n";
  std::vector<app::automation::Command> commands;
  app::automation::ScriptError error;
  passOnOutput();
  if (!app::automation::parseScript(line, commands, error)) {
    page->reply = error.message + "\n";
    return page->reply.c_str();
  }
  for (const auto& c : commands)
    if (c.kind == app::automation::CommandKind::Pilot) page->piloted = c.on;
  if (page->runner->run(commands, error) != app::automation::ScriptRunner::Outcome::Done)
    page->out << error.message << '\n';
  page->reply = page->out.str() + page->err.str();
  page->out.str("");
  page->err.str("");
  page->saves.syncIfChanged(PageSaves::kPrefsFile);
  return page->reply.c_str();
}

int main() {
  page = new Page();
  app::AppOptions options;
  options.prefsPath = PageSaves::kPrefsFile;
  options.scenesDir = "/data/scenes";
  page->session = std::make_unique<app::Session>(options, page->out, page->err);
  app::Session& session = *page->session;
  if (!session.start(app::PrefsAccess::ReadWrite)) {
    passOnOutput();
    korvane_page_says("end", "the game could not start");
    return 1;
  }
  page->canvas = std::make_unique<engine::platform::web::Canvas>("#canvas");
  if (!page->canvas->ok()) {
    korvane_page_says("end", page->canvas->error().c_str());
    return 1;
  }
  page->renderer = std::make_unique<engine::render::GlRenderer>(engine::render::defaultFontFile());
  page->audio = std::make_unique<app::frontend::GameAudio>("/data/sounds");
  page->runner = std::make_unique<app::automation::ScriptRunner>(session);
  engine::Application::setOpenerEnabled(true);
  session.printSceneChanges();
  engine::World& world = session.world();
  world.onSceneLoaded([](const std::string&, int) { page->piloted = false; });
  if (world.build().empty() || !world.loadSceneNow(0)) {
    passOnOutput();
    korvane_page_says("end", "the first scene could not be loaded");
    return 1;
  }
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
