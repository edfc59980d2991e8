// `korvane soak` over the first level of every chapter, through the built executable: in the
// sanitizer build the leak checker runs at its exit, so a leak fails the run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(SoakTest, ThePilotPlaysAScenePerChapterAndObjectCountsReturnToTheScenes) {
  const std::string command =
      std::string(KORVANE_BINARY) + " soak --stride 40 --levels 6 --time-limit 120 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;

  std::vector<std::string> levelLines;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("level ", 0) == 0) levelLines.push_back(line);
  ASSERT_EQ(levelLines.size(), 6u) << out;
  const char* chapters[] = {"rain", "desert", "snow", "forest/city", "sci-fi", "team deathmatch"};
  for (std::size_t i = 0; i < levelLines.size(); ++i) {
    SCOPED_TRACE(levelLines[i]);
    EXPECT_NE(levelLines[i].find(std::string("Mission ") + chapters[i] + " level 0: "),
              std::string::npos);
    EXPECT_NE(levelLines[i].find(" MB"), std::string::npos);
  }
  EXPECT_NE(out.find("the object count matched the scene's own after every load"),
            std::string::npos)
      << out;
}

}  // namespace
