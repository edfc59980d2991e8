#include "game/mission/text_geter.h"

#include "engine/core/GameObject.h"

KORVANE_REGISTER(text_geter)

void text_geter::start() {
  s = getComponent<engine::ui::Text>();
}
