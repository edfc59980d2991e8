/*
 * One pass from left to right cuts a line into words, building each unquoted text while recording
 * where its raw characters begin and end.
 */
#include "app/automation/ScriptLexer.h"

namespace app::automation {
namespace {
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

bool splitLine(const std::string& line, std::vector<Token>& tokens, std::string& error) {
  tokens.clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    while (i < n && isBlank(line[i])) ++i;
    // Tested only where a word starts, so "a#b" is one word.
    if (i >= n || line[i] == '#') break;
    Token t;
    t.begin = i;
    while (i < n && !isBlank(line[i])) {
      if (line[i] != '"') {
        t.text += line[i++];
        continue;
      }
      std::size_t open = i++;
      bool closed = false;
      while (i < n) {
        char c = line[i];
        // A backslash before any other character is kept, so "C:\dir" in quotes comes through
        // unchanged.
        if (c == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          t.text += line[i + 1];
          i += 2;
        } else if (c == '"') {
          ++i;
          closed = true;
          break;
        } else {
          t.text += c;
          ++i;
        }
      }
      if (!closed) {
        error = "unterminated quote starting at column " + std::to_string(open + 1);
        return false;
      }
    }
    t.end = i;
    tokens.push_back(std::move(t));
  }
  return true;
}

}  // namespace app::automation
