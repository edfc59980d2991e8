#include "engine/io/FolderBounds.h"

#include <filesystem>
#include <system_error>

namespace engine::io {

bool resolveInside(const std::string& folder, const std::string& path, std::string& resolved,
                   std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(fs::absolute(folder.empty() ? "." : folder, ec), ec);
  if (ec) {
    error = "cannot resolve the folder " + folder + ": " + ec.message();
    return false;
  }
  const fs::path real = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) {
    error = "cannot resolve the path: " + ec.message();
    return false;
  }
  // Inside when the root is a whole-component prefix of the resolved path.
  auto r = root.begin(), p = real.begin();
  for (; r != root.end() && p != real.end(); ++r, ++p)
    if (*r != *p) break;
  // A trailing empty component ("dir/") counts as the end of the root.
  if (r != root.end() && !(std::next(r) == root.end() && r->empty())) {
    error = "it is outside the folder " + root.string();
    return false;
  }
  resolved = real.string();
  return true;
}

}  // namespace engine::io
