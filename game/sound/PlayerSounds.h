#pragma once
// Sounds that tell the player about the fight at the player's own ear: a hit confirmed on a
// target, a hit taken. They play, unplaced (heard the same whatever the distance), from an
// audio source on the object of the scene's listener (the player's camera), which is given
// one when it has none.
#include <string_view>

namespace game::sound {

// Plays `clip` once at the listener; nothing when the running scene has no listener.
void playForPlayer(std::string_view clip);

}  // namespace game::sound
