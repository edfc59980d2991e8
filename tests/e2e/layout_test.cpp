// The layout check over every screen state of the build, at the screen shapes phones have
// (16:9 at two sizes, 20:9, 18.5:9 and 4:3, and a phone held upright), with and without a
// notch's safe-area insets; and its command line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Session.h"
#include "app/frontend/GameFrame.h"
#include "engine/core/World.h"
#include "tests/support/CommandRun.h"

namespace {

std::string lastLine(const std::string& text) {
  std::istringstream in(text);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last;
}

class LayoutCheck : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutCheck, EveryStateOfTheBuildHoldsTheLayoutRules) {
  const std::string size = GetParam();
  const auto run = korvane_test::runKorvane({"layout", "--screen", size});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(lastLine(run.out).find("states checked at " + size + ": 0 faults"), std::string::npos)
      << run.out;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheck,
                         ::testing::Values("1920x1080", "1280x720", "2400x1080", "2960x1440",
                                           "1024x768", "1080x2400"),
                         [](const auto& info) { return std::string(info.param); });

// A notch on the left and round corners at the bottom: every control moves inside.
TEST(LayoutCheckCommand, ControlsKeepInsideTheSafeArea) {
  const auto run =
      korvane_test::runKorvane({"layout", "--screen", "2400x1080", "--safe-area", "120,0,60,40"});
  EXPECT_EQ(run.status, 0) << run.out;
}

TEST(LayoutCheckCommand, FaultsAreLinesWithTheStateAndAnExitStatusOfOne) {
  // Insets so deep that no control fits: every state with controls reports them.
  const auto run =
      korvane_test::runKorvane({"layout", "--screen", "1280x720", "--safe-area", "600,0,600,0"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("KorvaneMainMenu [main panel] 1280x720: /Canvas/MainPanel/FreeCashButton: "
                         "control at "),
            std::string::npos)
      << run.out;
  EXPECT_NE(lastLine(run.out).find("states checked at 1280x720: "), std::string::npos);
  EXPECT_EQ(lastLine(run.out).find(": 0 faults"), std::string::npos);
}

// The consent text a player must read before anything else: in lines, and at least 24 pixels
// high on a screen 1080 pixels high.
TEST(LayoutCheckCommand, TheConsentTextWrapsAtAReadableSize) {
  std::ostringstream out, err;
  app::AppOptions options;
  options.scenesDir = std::string(KORVANE_SOURCE_DIR) + "/scenes";
  app::Session session(options, out, err);
  ASSERT_TRUE(session.start(app::PrefsAccess::None)) << err.str();
  ASSERT_TRUE(session.world().loadSceneNow(session.findScene("KorvaneConsent")));
  session.world().runFor(0.5);
  int lines = 0;
  for (const auto& d : app::frontend::gameFrame(session.world(), {1920, 1080}).ui)
    if (d.path == "/Canvas/TermsPanel/Body") {
      ++lines;
      EXPECT_GE(d.fontSize, 24) << d.text;
    }
  EXPECT_GE(lines, 2);
  session.finish();
}

TEST(LayoutCheckCommand, BadSafeAreaInsetsAreRefused) {
  for (const char* insets : {"10,10,10", "a,0,0,0", "-1,0,0,0", "1000,0,1000,0"}) {
    const auto run =
        korvane_test::runKorvane({"layout", "--screen", "1920x1080", "--safe-area", insets});
    EXPECT_EQ(run.status, 2) << insets;
    EXPECT_NE(run.err.find("--safe-area"), std::string::npos) << run.err;
  }
}

}  // namespace
