#include "app/FrontEndModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace app::frontend_module {
namespace {

constexpr const char* kModuleFile = "libkorvane_frontend.so";

// The folder of the running executable; empty when it cannot be read.
std::filesystem::path executableFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

// Where the module is looked for: beside the executable (test programs and the game share the
// build folder), then where the build put it.
std::vector<std::string> candidates() {
  std::vector<std::string> paths;
  const std::filesystem::path folder = executableFolder();
  if (!folder.empty()) paths.push_back((folder / kModuleFile).string());
#ifdef KORVANE_FRONTEND_MODULE
  paths.emplace_back(KORVANE_FRONTEND_MODULE);
#endif
  return paths;
}

struct Loaded {
  const Entries* entries = nullptr;
  std::string error;
};

Loaded open() {
  Loaded result;
  std::string reasons;
  for (const std::string& path : candidates()) {
    if (access(path.c_str(), F_OK) != 0) continue;
    // Kept for the process's life: the display and audio libraries do not unload cleanly.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      reasons += (reasons.empty() ? "" : "; ") + std::string(why ? why : path);
      continue;
    }
    using EntriesFn = const Entries* (*)();
    auto fn = reinterpret_cast<EntriesFn>(dlsym(module, kEntriesSymbol));
    if (!fn) {
      reasons += (reasons.empty() ? "" : "; ") + path + ": no " + kEntriesSymbol;
      continue;
    }
    result.entries = fn();
    return result;
  }
  result.error = "cannot load the desktop front end (" +
                 (reasons.empty() ? std::string(kModuleFile) + " not found" : reasons) + ")";
  return result;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// The browser build links the front end with the application.
extern "C" const Entries* korvane_frontend_entries();
#endif

const Entries* load(std::string& error) {
#ifdef __EMSCRIPTEN__
  (void)error;
  return korvane_frontend_entries();
#endif
  static const Loaded loaded = open();
  if (!loaded.entries) error = loaded.error;
  return loaded.entries;
}

bool displayPresent() {
  // Without a display variable there is no window to open: the module is not loaded to
  // learn that.
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(x && *x) && !(wayland && *wayland)) return false;
  std::string error;
  const Entries* e = load(error);
  return e && e->displayPresent();
}

bool playInWindow(Session& session, std::string& error, long long maxFrames) {
  const Entries* e = load(error);
  return e && e->playInWindow(session, error, maxFrames);
}

bool writeScreenshot(engine::World& world, glm::ivec2 target, const std::string& file,
                     std::string& error) {
  const Entries* e = load(error);
  return e && e->writeScreenshot(world, target, file, error);
}

}  // namespace app::frontend_module
