#pragma once
// A test fixture for runs of the korvane executable: a temp folder holding a scenes folder of
// one plain scene ("Plain", build position 0) and a preferences path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace korvane_test {

class PlainScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(scenes_);
    writeFile(scenes_ + "/build.json", R"({"scenes": [{"name": "Plain", "file": "plain.json"}]})");
    writeFile(scenes_ + "/plain.json", R"({"objects": [{"name": "Root"}]})");
  }

  TempFolder folder_;
  std::string scenes_ = folder_.file("scenes");
  std::string prefs_ = folder_.file("prefs.json");
};

}  // namespace korvane_test
