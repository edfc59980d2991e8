/*
 * Hands each message to the sink, then stderr, then an optional file opened for appending. The
 * shared settings sit in function-local statics, created on first use, so other static
 * initialisers can already log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine::log {
namespace {
std::unique_ptr<std::ofstream>& file() {
  static std::unique_ptr<std::ofstream> f;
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
}  // namespace

void write(Level level, std::string_view message) {
  const char* tag = level == Level::Error ? "error: " : "info: ";
  if (sink()) sink()(level, message);
  if (level == Level::Error || !quiet()) std::cerr << tag << message << '\n';
  if (file()) *file() << tag << message << '\n' << std::flush;
}

void setFile(const std::string& path) {
  if (path.empty()) {
    file().reset();
    return;
  }
  file() = std::make_unique<std::ofstream>(path, std::ios::app);
  // The failed stream is dropped before error() runs, so write() sends the report to the other
  // outputs.
  if (!*file()) {
    file().reset();
    error("cannot open log file " + path);
  }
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
