// A folder of the running test's own under the system temp directory.
//
// ctest runs every test in its own process at the same time, so a test that writes files
// must never share a fixed path with another: each TempFolder is made by mkdtemp from a
// pattern that holds the test's name (for a readable path in failure messages) and is
// removed, with everything in it, when the folder goes out of scope.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace korvane_test {

class TempFolder {
 public:
  // Makes the folder; throws std::runtime_error when mkdtemp fails.
  TempFolder() {
    std::string name = "korvane";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
      name += std::string("-") + info->test_suite_name() + "-" + info->name();
    }
    for (char& c : name)
      if (c == '/' || c == ' ') c = '_';
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
    path_ = buffer.data();
  }
  // Removes the folder and its contents; errors are ignored (nothing to report them to).
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` inside the folder.
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace korvane_test
