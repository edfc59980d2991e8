#include "engine/io/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

#include <cerrno>
#include <system_error>

namespace engine::io {
namespace {

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

ReadResult failure(ReadStatus status, std::string error) {
  return ReadResult{status, std::move(error)};
}

// An unnamed pipe (what the shell's `<(…)` and `|` make) lives on the kernel's pipe file
// system; a named FIFO lives in a folder and may have no writer for ever. Where that file
// system cannot be asked, no pipe is told from a FIFO, and both are refused.
bool unnamedPipe(int fd) {
#ifdef __linux__
  struct statfs fsInfo {};
  return ::fstatfs(fd, &fsInfo) == 0 && fsInfo.f_type == PIPEFS_MAGIC;
#else
  (void)fd;
  return false;
#endif
}

}  // namespace

std::string sizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::string kindOfFile(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

ReadResult readDataFile(const std::string& path, std::string& bytes, std::size_t maxBytes,
                        Source source) {
  bytes.clear();
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return failure(ReadStatus::Missing, "no such file");
    if (err == EACCES || err == EPERM)
      return failure(ReadStatus::Denied, "cannot open it: " + errnoText(err));
    if (err == ENXIO) return failure(ReadStatus::NotAFile, "it is a socket, not a regular file");
    return failure(ReadStatus::Failed, "cannot open it: " + errnoText(err));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int err = errno;
    ::close(fd);
    return failure(ReadStatus::Failed, "cannot examine it: " + errnoText(err));
  }
  const bool stream = source == Source::FileOrPipe && S_ISFIFO(info.st_mode) && unnamedPipe(fd);
  if (!S_ISREG(info.st_mode) && !stream) {
    ::close(fd);
    return failure(ReadStatus::NotAFile,
                   "it is " + kindOfFile(info.st_mode) + ", not a regular file");
  }
  const std::string limit = sizeText(maxBytes);
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return failure(ReadStatus::TooLarge, "it is larger than " + limit);
  }
  // A pipe is read as it comes: wait for its writer rather than spin.
  if (stream) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!stream) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      const int err = errno;
      ::close(fd);
      bytes.clear();
      return failure(err == EACCES ? ReadStatus::Denied : ReadStatus::Failed,
                     "cannot read it: " + errnoText(err));
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (bytes.size() > maxBytes) {
      ::close(fd);
      bytes.clear();
      return failure(ReadStatus::TooLarge, "it is larger than " + limit);
    }
  }
  ::close(fd);
  return {ReadStatus::Ok, {}, stream};
}

}  // namespace engine::io
