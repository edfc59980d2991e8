#pragma once
// The audio clips the game's code names itself (every other clip is named by the scenes, in
// fields that describe themselves as clip names). Code names clips only through these, so
// that the content check and tools/gen_sounds.py find them all.
#include <array>
#include <string_view>

namespace game::sound {

// Heard when the player's shot hits a soldier.
inline constexpr std::string_view kHitConfirm = "hit_confirm";
// Heard when the player is hit.
inline constexpr std::string_view kHitTaken = "hit_taken";

inline constexpr std::array<std::string_view, 2> kCodeClips = {kHitConfirm, kHitTaken};

}  // namespace game::sound
