#pragma once
// The hunting menus' cash read-outs: each panel that shows the balance calls this after
// every frame's updates, so a balance changed anywhere (a purchase, an upgrade, a rewarded
// video) is on screen in the same frame.
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

// Writes the stored cash as a plain number into `text` when it shows anything else.
void showCash(const engine::Ref<engine::ui::Text>& text);
