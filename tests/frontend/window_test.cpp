// A real window: under a virtual X server (Xvfb) the menu scene runs a few frames in a
// window with its GL ES context, the UI screen taking the window's shape.
// Skipped when Xvfb is not installed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/frontend/WindowGame.h"
#include "engine/platform/DesktopControls.h"
#include "tests/frontend/frontend_test_support.h"

extern char** environ;

namespace {

// A virtual X server on a free display, stopped when the object goes.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd",  fd,          "-screen",
                                     "0",    "1280x720x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    close(fds[1]);
    char buffer[32] = {};
    std::string number;
    for (ssize_t n; pid_ && (n = read(fds[0], buffer, sizeof buffer)) > 0;)
      number.append(buffer, std::size_t(n));
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

bool xvfbInstalled() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t at = 0; at <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', at), dirs.size());
    if (std::filesystem::exists(std::filesystem::path(dirs.substr(at, end - at)) / "Xvfb"))
      return true;
    at = end + 1;
  }
  return false;
}

TEST(Window, OpensUnderXvfbAndRunsTheMenu) {
  if (!xvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", x.display().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(app::frontend::displayPresent());
  korvane_test::TempFolder folder;
  std::ostringstream out, err;
  app::Session session(korvane_test::sceneOptions(folder, {1280, 720}, 1.0 / 60), out, err);
  ASSERT_TRUE(session.start(app::PrefsAccess::ReadOnly)) << err.str();
  engine::World& world = session.world();
  ASSERT_TRUE(world.loadSceneNow(world.buildIndexOf("KorvaneMainMenu")));
  std::string error;
  ASSERT_TRUE(app::frontend::playInWindow(session, error, 10)) << error;
  EXPECT_GE(world.frameCount(), 10u);
  // The window's UI screen has the window's shape.
  EXPECT_EQ(world.screenSize(), glm::vec2(1920, 1080));
}

}  // namespace
