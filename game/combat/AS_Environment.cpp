#include "game/combat/AS_Environment.h"

KORVANE_REGISTER(AS_Environment)
