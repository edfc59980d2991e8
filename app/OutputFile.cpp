/*
 * Settles the real target and its permission bits before handing the bytes to replaceFile; errors
 * name the path as given.
 */
#include "app/OutputFile.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/io/ReadFile.h"
#include "engine/prefs/AtomicFile.h"

namespace app {

bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
  namespace fs = std::filesystem;
  struct stat info {};
  // stat follows symlinks, so a link to a device is refused too; any stat failure counts as a new
  // file.
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    error = path + ": cannot write it: it is " + engine::io::kindOfFile(info.st_mode) +
            ", not a regular file";
    return false;
  }
  // A symlink stays a symlink: its target is replaced.
  std::error_code ec;
  std::string target = path;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (!ec) target = resolved.string();
  }
  unsigned mode = 0;
  if (exists) {
    // Keeps the old permission bits: a 0600 file stays 0600.
    mode = info.st_mode & 07777;
  } else {
    // umask is read by setting it, hence the immediate restore; 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666u & ~static_cast<unsigned>(mask);
  }
  std::string why;
  if (!engine::prefs_io::replaceFile(target, bytes, why, mode)) {
    error = path + ": cannot write it (" + why + ")";
    return false;
  }
  return true;
}

}  // namespace app
