#pragma once
// The blood colours the player picks in the settings, stored under "blood_color" (0 red,
// 1 blue, 2 green, 3 yellow): the damage flash tint for each choice, and the tint the flash
// filter is preset to when the player's damage handler is created.
#include <optional>

#include "engine/math/Color.h"

namespace blood_colors {

inline constexpr const char* kPrefsKey = "blood_color";

// The stored choice (0 when never stored).
int storedChoice();
// The tint of the flash at each damage; none for a choice outside 0..3 (leave it as it is).
std::optional<engine::Color> tintAtDamage(int choice);
// The tint preset when the damage handler is created; none outside 0..3.
std::optional<engine::Color> tintAtCreation(int choice);

}  // namespace blood_colors
