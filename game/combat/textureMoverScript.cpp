#include "game/combat/textureMoverScript.h"

KORVANE_REGISTER(textureMoverScript)
