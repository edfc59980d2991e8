#pragma once
// The engine's diagnostic log: information and error lines, to stderr and optionally a file.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Error };

void write(Level level, std::string_view message);
inline void info(std::string_view message) {
  write(Level::Info, message);
}
inline void error(std::string_view message) {
  write(Level::Error, message);
}

// Sends lines to a file as well, appended (empty path: stop). False with the reason when
// the file cannot be opened. The first write that fails (a full disk) closes the file and
// is kept for fileFailure().
bool setFile(const std::string& path, std::string& error);
// The same, logging an error when the file cannot be opened.
void setFile(const std::string& path);
// Why writing the log file failed ("cannot write it: No space left on device"); empty while
// every line was written.
const std::string& fileFailure();
// Quiet: information lines are not echoed to stderr (errors still are).
void setQuiet(bool quiet);
// Observes every line; tests capture the log with this. Returns the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink setSink(Sink sink);

}  // namespace engine::log
