// `korvane shot`: one picture of a scene at the asked size, and clear errors for bad input.
#include <stb_image.h>

#include <filesystem>

#include "app/Cli.h"
#include "tests/frontend/frontend_test_support.h"
#include "tests/support/CommandRun.h"

namespace {

using Outcome = korvane_test::CommandOutcome;

Outcome korvane(const std::vector<std::string>& args) {
  return korvane_test::runKorvane(args);
}

TEST(ShotCommand, WritesAPictureOfTheAskedSize) {
  korvane_test::TempFolder folder;
  const std::string file = folder.file("menu.png");
  const Outcome r = korvane({"shot", "KorvaneMainMenu", "--at", "0.5", "--screen", "640x480", file,
                             "--prefs", folder.file("prefs.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  int w = 0, h = 0, n = 0;
  // stbi_info reads the size from the file's header without decoding the pixels.
  ASSERT_TRUE(stbi_info(file.c_str(), &w, &h, &n)) << "not a picture";
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  // The command was given a preferences path in a fresh folder, so a file found there now would
  // have been written by this run.
  EXPECT_FALSE(std::filesystem::exists(folder.file("prefs.json"))) << "a picture wrote the store";
}

// Bad arguments end with status 2, while a well-formed request whose file cannot be created ends
// with 1. The message is matched as a fragment, so the rest of the wording may change.
TEST(ShotCommand, BadInputIsRefusedWithItsReason) {
  korvane_test::TempFolder folder;
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const std::string file = folder.file("x.png");
  const std::vector<Case> cases = {
      {{"shot", "NoSuchScene", file}, 2, "no scene \"NoSuchScene\""},
      {{"shot", "KorvaneMainMenu", "--at", "-1", file}, 2, "--at"},
      {{"shot", "KorvaneMainMenu", "--at", "soon", file}, 2, "--at"},
      {{"shot", "KorvaneMainMenu"}, 2, "FILE"},
      {{"shot", "KorvaneMainMenu", folder.file("missing/dir/x.png")}, 1, "cannot write"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // The option goes after the case's own arguments, so in the case without a FILE the command
    // must not take the preferences path for the picture's name.
    args.insert(args.end(), {"--prefs", folder.file("prefs.json")});
    const Outcome r = korvane(args);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
