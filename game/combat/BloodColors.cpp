#include "game/combat/BloodColors.h"

#include <array>

#include "engine/prefs/Prefs.h"

namespace blood_colors {

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kYellow{1, 0.9215686f, 0.01568628f, 1};

using Table = std::array<engine::Color, 4>;  // by choice: red, blue, green, yellow

constexpr Table kAtDamage{kRed, kBlue, kGreen, kYellow};
// Red and blue are the other way round here; the flash at each damage sets the chosen one.
constexpr Table kAtCreation{kBlue, kRed, kGreen, kYellow};

std::optional<engine::Color> pick(const Table& table, int choice) {
  if (choice < 0 || choice >= static_cast<int>(table.size())) return std::nullopt;
  return table[static_cast<std::size_t>(choice)];
}
}  // namespace

int storedChoice() {
  return engine::Prefs::getInt(kPrefsKey);
}

std::optional<engine::Color> tintAtDamage(int choice) {
  return pick(kAtDamage, choice);
}

std::optional<engine::Color> tintAtCreation(int choice) {
  return pick(kAtCreation, choice);
}

}  // namespace blood_colors
