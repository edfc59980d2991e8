// `korvane play` without a display: headless by default, a clear failure when a window is
// demanded, and the two modes exclude each other.
#include <cstdlib>

#include "app/Cli.h"
#include "tests/frontend/frontend_test_support.h"

namespace {

TEST(PlayCommand, WithoutADisplayPlaysHeadlessOrSaysWhyNoWindowOpens) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);  // never a virtual console or offscreen video driver
  korvane_test::TempFolder folder;
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* err;
  };
  const std::vector<Case> cases = {
      {{"play"}, 0, ""},
      {{"play", "--headless"}, 0, ""},
      {{"play", "--window"}, 1, "play: cannot open a window"},
      {{"play", "--window", "--headless"}, 2, "excludes"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The engine demo counts down and quits, so that a headless play ends by itself.
    args.insert(args.end(), {"--prefs", folder.file("prefs.json"), "--step", "0.05", "--scenes",
                             std::string(KORVANE_SOURCE_DIR) + "/tests/e2e/fixtures/demo"});
    std::ostringstream out, err;
    EXPECT_EQ(app::runCommandLine(args, out, err), c.status) << args[1] << ": " << err.str();
    EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
  }
}

}  // namespace
