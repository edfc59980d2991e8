#pragma once
// Figures in transcripts: seconds, health and damage with one or two decimals.
#include <cstdio>
#include <string>

namespace app::autoplay {

inline std::string oneDecimal(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

inline std::string twoDecimals(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

}  // namespace app::autoplay
