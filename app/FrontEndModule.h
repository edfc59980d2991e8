#pragma once
// The desktop front end (window, pictures, speakers) as the commands reach it. Its code and
// the display and audio libraries it needs live in a module of their own
// (libkorvane_frontend.so, next to the executable), loaded the first time a window or a
// picture is asked for: a headless run (autoplay, run, scenes, the game and engine tests)
// maps none of those libraries.
#include <glm/vec2.hpp>
#include <string>

namespace engine {
class World;
}

namespace app {
class Session;
}

namespace app::frontend_module {

// The module's entry points (app/frontend/ModuleEntries.cpp fills them).
struct Entries {
  bool (*displayPresent)();
  bool (*playInWindow)(Session& session, std::string& error, long long maxFrames);
  bool (*writeScreenshot)(engine::World& world, glm::ivec2 target, const std::string& file,
                          std::string& error);
};

// The name the module exports its entries under (a function returning them).
inline constexpr const char* kEntriesSymbol = "korvane_frontend_entries";

// The module's entries, loading it on the first call; nullptr, with the reason in `error`,
// when it cannot be loaded (the answer is kept: a missing module is not searched again).
const Entries* load(std::string& error);

// A display is there (DISPLAY or WAYLAND_DISPLAY set) and the module loads; the module is
// loaded only when a display variable is set.
bool displayPresent();
// As app::frontend::playInWindow; false with the reason when the module does not load.
bool playInWindow(Session& session, std::string& error, long long maxFrames = 0);
// As app::frontend::writeScreenshot; false with the reason when the module does not load.
bool writeScreenshot(engine::World& world, glm::ivec2 target, const std::string& file,
                     std::string& error);

}  // namespace app::frontend_module
