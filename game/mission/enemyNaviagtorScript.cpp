#include "game/mission/enemyNaviagtorScript.h"

KORVANE_REGISTER(enemyNaviagtorScript)
