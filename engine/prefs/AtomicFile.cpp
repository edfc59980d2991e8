/*
 * Replaces a file by filling a temporary beside it and renaming that over the target, which is
 * atomic because both are in one folder. After the first failed step the remaining ones are
 * skipped and the temporary is removed. Data is synced before the rename and the folder after it,
 * so that the new name never refers to unwritten contents. The cleanup finds leftovers purely by
 * the name pattern that the replacement uses.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine::prefs_io {
namespace {

namespace fs = std::filesystem;

// Temporaries are "<file name>.tmp-" plus the six characters mkstemp fills in.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::size_t kTempRandomLength = 6;

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

// A bare name such as "prefs.json" has no parent part and gives ".", the current folder.
std::string folderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// write() may take only part of the data, so the rest is offered again until none is left. On
// false, errno still holds the reason.
bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool syncFolder(const std::string& folder, std::string& error) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open folder " + folder + " to sync it: " + errnoText(errno);
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  // Saved at once, as close() may overwrite errno.
  int err = errno;
  ::close(fd);
  if (!ok) error = "cannot sync folder " + folder + ": " + errnoText(err);
  return ok;
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view data, std::string& error,
                 unsigned mode) {
  std::string pattern = path + std::string(kTempInfix) + std::string(kTempRandomLength, 'X');
  // mkostemp() puts the chosen name into this buffer, so it must be writable and null-terminated.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create temporary file " + pattern + ": " + errnoText(errno);
    return false;
  }
  const std::string temp(name.data());

  const char* step = nullptr;
  // mkostemp makes the file private; it gets the mode the file it replaces had.
  if (::fchmod(fd, static_cast<mode_t>(mode & 07777)) != 0) {
    step = "set the mode of";
  } else if (!writeAll(fd, data)) {
    step = "write";
  } else if (::fsync(fd) != 0) {
    step = "sync";
  }
  int err = errno;
  // close() can report a late write error; after an earlier failure, that step and its errno are
  // kept.
  if (::close(fd) != 0 && step == nullptr) {
    step = "close";
    err = errno;
  }
  if (step == nullptr && ::rename(temp.c_str(), path.c_str()) != 0) {
    step = "rename";
    err = errno;
  }
  if (step != nullptr) {
    ::unlink(temp.c_str());
    error = std::string("cannot ") + step + " " + temp + ": " + errnoText(err);
    return false;
  }
  return syncFolder(folderOf(path), error);
}

void removeLeftoverTemporaries(const std::string& path) {
  const std::string prefix = fs::path(path).filename().string() + std::string(kTempInfix);
  // Collected first, so that the folder does not change while it is being iterated.
  std::vector<fs::path> leftovers;
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // For "prefs.json" this accepts 10 + 5 + 6 = 21 characters, such as "prefs.json.tmp-a1B2c3".
    if (name.size() == prefix.size() + kTempRandomLength && name.starts_with(prefix)) {
      leftovers.push_back(it->path());
    }
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}

}  // namespace engine::prefs_io
