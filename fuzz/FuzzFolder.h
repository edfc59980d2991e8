#pragma once
// A private folder for one fuzzing process, removed at exit: the targets hand their input to
// the code under test as a file, as the game meets it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace korvane_fuzz {

inline const std::filesystem::path& folder() {
  static const std::filesystem::path path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-fuzz-XXXXXX");
    if (!::mkdtemp(pattern.data())) std::abort();
    static struct Remover {
      std::filesystem::path path;
      ~Remover() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
      }
    } remover{pattern};
    return std::filesystem::path(pattern);
  }();
  return path;
}

inline void writeFile(const std::filesystem::path& path, const std::uint8_t* data,
                      std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace korvane_fuzz
