#include "game/mission/LevelTriggerNavigationScript.h"

KORVANE_REGISTER(LevelTriggerNavigationScript)
