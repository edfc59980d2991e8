// `rect TARGET`: where an element is drawn, in pixels of the picture with the origin top
// left, at several screen sizes; a target without a UI rectangle is a bad line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A canvas that stretches over the screen, a button anchored at its bottom left corner
// (pivot at the button's own bottom left) 100 UI pixels in, and an object without a
// rectangle.
constexpr const char* kScene = R"({
  "name": "Rects",
  "objects": [
    {
      "name": "Canvas",
      "components": [{"type": "UiRect", "stretch": true}],
      "children": [
        {
          "name": "Play",
          "components": [
            {"type": "UiRect", "anchor": [0, 0], "pivot": [0, 0], "position": [100, 100],
             "size": [300, 150]}
          ]
        },
        {"name": "Note", "components": [{"type": "Text", "text": "no rectangle"}]}
      ]
    }
  ]
})";

class RectCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_ / "build.json")
        << R"({"scenes": [{"name": "Rects", "file": "rects.json"}]})";
    std::ofstream(dir_ / "rects.json") << kScene;
  }
  korvane_test::CommandOutcome run(const std::string& script, const std::string& screen) {
    std::ofstream(dir_ / "script.txt") << script;
    return korvane_test::runKorvane({"run", (dir_ / "script.txt").string(), "--scenes",
                                     dir_.string(), "--prefs", (dir_ / "prefs.json").string(),
                                     "--screen", screen});
  }
  korvane_test::TempFolder folder_;
  const fs::path dir_ = folder_.path();
};

TEST_F(RectCommandTest, PrintsTheDrawnRectangleWithTheOriginTopLeft) {
  const struct {
    const char* screen;
    const char* line;
  } cases[] = {
      {"1920x1080", "rect /Canvas/Play 100 830 300 150\n"},
      {"800x600", "rect /Canvas/Play 100 350 300 150\n"},
  };
  for (const auto& c : cases) {
    const auto r = run("scene Rects\nrect /Canvas/Play\n", c.screen);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string("scene: Rects (#0)\n") + c.line) << c.screen;
  }
}

TEST_F(RectCommandTest, AnObjectWithoutARectangleIsABadLine) {
  const auto r = run("scene Rects\nrect /Canvas/Note\n", "1920x1080");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("/Canvas/Note has no UI rectangle"), std::string::npos) << r.err;
}

}  // namespace
