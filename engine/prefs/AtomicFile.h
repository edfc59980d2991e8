#pragma once
// Replacing a file on disk so that a crash at any instant leaves either the old or the new
// contents under its name, never a torn mix.
#include <string>
#include <string_view>

namespace engine::prefs_io {

// Writes `data` to a temporary file in the same folder with permission bits `mode`, syncs
// it, renames it over `path` and syncs the folder. On failure returns false with a readable
// reason in `error`; the old file is then left as it was.
bool replaceFile(const std::string& path, std::string_view data, std::string& error,
                 unsigned mode = 0644);

// Removes temporary files that an interrupted replaceFile() of `path` left behind.
void removeLeftoverTemporaries(const std::string& path);

}  // namespace engine::prefs_io
