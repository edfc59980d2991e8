#include "engine/ui/Text.h"

namespace engine::ui {

KORVANE_REGISTER(Text)

}  // namespace engine::ui
