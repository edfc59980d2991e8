#pragma once
// The player's input component as the framework knows it: the input reader. The level
// switches it on and off with the rest of the player's controls; the Mission player's own
// reader (the game's vp_FPInput) derives from it, so switching by this type reaches it.
#include "kits/fp/vp_FPInputReader.h"

namespace kits::fp {

using vp_FPInput = vp_FPInputReader;

}  // namespace kits::fp
