#pragma once
// Splits one line of an automation script into words. Words are separated by blanks; a
// double-quoted part keeps its blanks (\" and \\ inside quotes stand for " and \); quoted
// and plain parts next to each other form one word; a word starting with # (outside quotes)
// starts a comment that runs to the end of the line.
#include <cstddef>
#include <string>
#include <vector>

namespace app::automation {

struct Token {
  std::string text;       // the word with quotes removed
  std::size_t begin = 0;  // raw span of the word in the line
  std::size_t end = 0;
};

// Returns false with `error` set for an unterminated quote.
bool splitLine(const std::string& line, std::vector<Token>& tokens, std::string& error);

}  // namespace app::automation
