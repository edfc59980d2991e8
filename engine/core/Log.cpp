#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <system_error>

namespace engine::log {
namespace {

// The log file: a descriptor, so that every failed write is seen with its reason.
struct LogFile {
  int fd = -1;
  std::string path;
  std::string failure;  // the first write that failed, once seen the file is closed
};
LogFile& file() {
  static LogFile f;
  return f;
}
Sink& sink() {
  static Sink s;
  return s;
}
bool& quiet() {
  static bool q = false;
  return q;
}

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

void closeFile() {
  if (file().fd >= 0) ::close(file().fd);
  file().fd = -1;
}

void writeToFile(const std::string& line) {
  LogFile& f = file();
  std::string_view rest = line;
  while (f.fd >= 0 && !rest.empty()) {
    const ssize_t n = ::write(f.fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      f.failure = "cannot write it: " + errnoText(n < 0 ? errno : ENOSPC);
      closeFile();
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

void write(Level level, std::string_view message) {
  const char* tag = level == Level::Error ? "error: " : "info: ";
  if (sink()) sink()(level, message);
  if (level == Level::Error || !quiet()) std::cerr << tag << message << '\n';
  if (file().fd >= 0) writeToFile(tag + std::string(message) + '\n');
}

bool setFile(const std::string& path, std::string& error) {
  closeFile();
  file() = LogFile{};
  if (path.empty()) return true;
  // Appended to; a pipe (`>(…)`) is fine, a FIFO nobody reads is refused instead of
  // waiting for a reader.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) {
    error = "cannot open the log file: " + errnoText(errno);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  file().fd = fd;
  file().path = path;
  return true;
}

void setFile(const std::string& path) {
  std::string error;
  if (!setFile(path, error)) log::error(path + ": " + error);
}

const std::string& fileFailure() {
  return file().failure;
}

void setQuiet(bool q) {
  quiet() = q;
}

Sink setSink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace engine::log
