#include "app/autoplay/NumberRange.h"

#include "app/automation/Script.h"

namespace app::autoplay {

bool readRange(const std::string& text, long long low, long long high, long long& from,
               long long& to) {
  from = to = 0;
  // A leading '-' is a sign, never the dash between the ends.
  const std::size_t dash = text.find('-', 1);
  if (dash == std::string::npos) {
    if (!automation::readWhole(text, from)) return false;
    to = from;
  } else if (!automation::readWhole(text.substr(0, dash), from) ||
             !automation::readWhole(text.substr(dash + 1), to)) {
    return false;
  }
  return from >= low && to <= high && from <= to;
}

}  // namespace app::autoplay
