#pragma once
// Reading "N" or "A-B" from the command line (--seeds, --chapters, --levels) as its two ends,
// so that even the widest range costs nothing to hold.

#include <string>

namespace app::autoplay {

// "3" or "1-3" into from..to; false when it is neither, or not within [low, high], or
// from > to.
bool readRange(const std::string& text, long long low, long long high, long long& from,
               long long& to);

}  // namespace app::autoplay
