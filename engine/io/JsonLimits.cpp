/*
 * Pairs a bracket counter with a strtod test on each number it meets, stopping at the first break.
 * Only then is the byte offset turned into a line and a column, by a second pass from the start of
 * the text, so text within the limits never pays for that pass.
 */
#include "engine/io/JsonLimits.h"

#include <cmath>
#include <cstdlib>

namespace engine::io {
namespace {

bool numberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// A number the parser would read as a double beyond its range. Tokens the parser would
// reject anyway (say "1-2") are left to it.
bool overflows(std::string_view token) {
  // strtod needs a terminated string, which a view into the middle of a text does not give.
  const std::string copy(token);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // 1e400 is read to its end as infinity and counts; 1e-400 comes out as zero or nearly so, which
  // is finite and passes.
  return end == copy.c_str() + copy.size() && !std::isfinite(value);
}

bool fail(std::string_view text, std::size_t byte, std::string message, JsonLimitBreak& out) {
  out.byte = byte;
  out.message = std::move(message);
  lineAndColumn(text, byte, out.line, out.column);
  return false;
}

}  // namespace

bool withinJsonLimits(std::string_view text, JsonLimitBreak& out) {
  std::size_t depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Skip the string, escapes included; an unterminated one is the parser's to report.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth)
        return fail(text, i,
                    "nesting deeper than " + std::to_string(kMaxJsonDepth) +
                        " levels of arrays and objects",
                    out);
    } else if (c == ']' || c == '}') {
      // Without the guard a stray closer would wrap the unsigned counter, and "]][" would be
      // reported as too deep.
      if (depth > 0) --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i;
      while (end < text.size() && numberChar(text[end])) ++end;
      const std::string_view token = text.substr(i, end - i);
      if (overflows(token))
        return fail(text, i,
                    "number out of range: " + std::string(token.substr(0, 40)) +
                        (token.size() > 40 ? "..." : ""),
                    out);
      // Back to the token's last character, because the loop's own ++i steps past it.
      i = end - 1;
    }
  }
  return true;
}

void lineAndColumn(std::string_view text, std::size_t offset, int& line, int& column) {
  line = 1;
  std::size_t lineStart = 0;
  const std::size_t end = offset < text.size() ? offset : text.size();
  for (std::size_t i = 0; i < end; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  column = static_cast<int>(offset - lineStart) + 1;
}

}  // namespace engine::io
