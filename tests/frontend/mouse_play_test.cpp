// From launch to a won level with the mouse alone: the script (fixtures/mouse_won_level.txt)
// has only touches, at controls where they are drawn (consent, the menu's buttons, the look
// pad, FIRE, the complete panel's MAIN MENU button), and its last picture shows the complete
// panel with its two buttons.
#include <stb_image.h>

#include <filesystem>
#include <fstream>

#include "app/Cli.h"
#include "tests/frontend/frontend_test_support.h"

namespace {

TEST(MousePlay, AWonLevelWithTouchesAtTheDrawnButtons) {
  const std::string script =
      std::string(KORVANE_SOURCE_DIR) + "/tests/frontend/fixtures/mouse_won_level.txt";
  // The game hears nothing but touches: the other lines only load the scene, let time pass
  // and take the picture.
  std::ifstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::string command = line.substr(0, line.find(' '));
    EXPECT_TRUE(command == "touch" || command == "scene" || command == "wait" ||
                command == "frames" || command == "screenshot")
        << "not a mouse's line: " << line;
  }
  korvane_test::TempFolder folder;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());  // the script writes its pictures here
  std::ostringstream out, err;
  const int status = app::runCommandLine(
      {"run", std::string(KORVANE_SOURCE_DIR) + "/tests/frontend/fixtures/mouse_won_level.txt",
       "--prefs", folder.file("prefs.json")},
      out, err);
  std::filesystem::current_path(previous);
  ASSERT_EQ(status, 0) << err.str();
  // From launch: consent, the menu, the level, and the menu again by the complete panel.
  const std::string scenes = out.str();
  const std::size_t level = scenes.find("scene: rainGame Scene");
  ASSERT_NE(scenes.find("scene: KorvaneConsent"), std::string::npos) << scenes;
  ASSERT_NE(level, std::string::npos) << "the menu's buttons did not lead to the level:\n"
                                      << scenes;
  EXPECT_NE(scenes.find("scene: KorvaneMainMenu", level), std::string::npos)
      << "the menu button of the complete panel did not lead to the menu:\n"
      << scenes;

  int w = 0, h = 0, channels = 0;
  unsigned char* png = stbi_load(folder.file("complete.png").c_str(), &w, &h, &channels, 3);
  ASSERT_NE(png, nullptr) << "no picture of the complete panel";
  ASSERT_EQ(w, 1920);
  auto at = [&](int x, int y) {  // origin bottom left
    const unsigned char* p = png + (std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)) * 3;
    return korvane_test::Rgb{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  };
  // The panel's play again and main menu buttons are white left of their centres (the
  // NEXT button between them is green).
  for (int x : {640, 1300}) {
    const korvane_test::Rgb c = at(x - 140, 280);
    EXPECT_GT(std::min({c.r, c.g, c.b}), 0.9f)
        << "no button at " << x << ": " << korvane_test::describe(c);
  }
  stbi_image_free(png);
}

}  // namespace
