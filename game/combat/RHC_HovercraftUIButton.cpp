#include "game/combat/RHC_HovercraftUIButton.h"

KORVANE_REGISTER(RHC_HovercraftUIButton)
