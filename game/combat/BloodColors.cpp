#include "game/combat/BloodColors.h"

#include "engine/prefs/PlayerPrefs.h"

namespace blood_colors {

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kYellow{1, 0.9215686f, 0.01568628f, 1};
}  // namespace

int storedChoice() {
  return engine::PlayerPrefs::getInt(kPrefsKey);
}

std::optional<engine::Color> tintAtDamage(int choice) {
  switch (choice) {
    case 0:
      return kRed;
    case 1:
      return kBlue;
    case 2:
      return kGreen;
    case 3:
      return kYellow;
    default:
      return std::nullopt;
  }
}

// Red and blue are the other way round here; the flash at each damage sets the chosen one.
std::optional<engine::Color> tintAtCreation(int choice) {
  switch (choice) {
    case 0:
      return kBlue;
    case 1:
      return kRed;
    case 2:
      return kGreen;
    case 3:
      return kYellow;
    default:
      return std::nullopt;
  }
}

}  // namespace blood_colors
