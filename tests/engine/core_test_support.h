#pragma once
// Small helpers shared by the engine core tests: a log capture and a call journal.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace coretest {

// Captures every error line written while it lives; restores the previous sink afterwards.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
  }
  ~LogCapture() { engine::log::setSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // True when exactly one error line was written and it contains every given part.
  bool oneErrorWith(std::initializer_list<std::string_view> parts) const {
    if (errors.size() != 1) return false;
    for (std::string_view p : parts)
      if (errors[0].find(p) == std::string::npos) return false;
    return true;
  }

  std::vector<std::string> errors;

 private:
  engine::log::Sink previous_;
};

// The calls a test observed, in order.
struct Journal {
  std::vector<std::string> entries;
  void add(std::string entry) { entries.push_back(std::move(entry)); }
  // All entries joined by single spaces.
  std::string str() const {
    std::string out;
    for (const std::string& e : entries) out += (out.empty() ? "" : " ") + e;
    return out;
  }
  void clear() { entries.clear(); }
};

}  // namespace coretest
