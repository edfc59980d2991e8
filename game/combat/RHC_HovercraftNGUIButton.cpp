#include "game/combat/RHC_HovercraftNGUIButton.h"

KORVANE_REGISTER(RHC_HovercraftNGUIButton)
