#pragma once
// Limits every JSON text the program reads is held to before it is parsed: nesting at most
// kMaxJsonDepth arrays and objects deep (so that no reader recurses without bound), and
// numbers within the range of a double (the parser refuses the others). The check walks the
// text once, outside strings, and names the byte where the text first breaks a limit.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::io {

constexpr std::size_t kMaxJsonDepth = 256;

struct JsonLimitBreak {
  std::size_t byte = 0;  // offset of the offending character (0-based)
  int line = 1;          // 1-based, as shown in messages
  int column = 1;        // 1-based
  std::string message;   // "nesting deeper than 256 levels", "number out of range: 1e400"
};

// True when `text` stays within the limits; otherwise false with where and why in `out`.
// The text need not be valid JSON: syntax errors are left to the parser.
bool withinJsonLimits(std::string_view text, JsonLimitBreak& out);

// The 1-based line and column of byte `offset` of `text`.
void lineAndColumn(std::string_view text, std::size_t offset, int& line, int& column);

}  // namespace engine::io
