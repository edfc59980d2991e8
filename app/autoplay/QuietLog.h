#pragma once
// While it lives, information lines of the log stay out of stderr (errors still show, and a
// log file given with --log still gets everything): a transcript speaks to the player, the
// engine's diagnostics go to the log.
#include "engine/core/Log.h"

namespace app::autoplay {

struct QuietLog {
  QuietLog() { engine::log::setQuiet(true); }
  ~QuietLog() { engine::log::setQuiet(false); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace app::autoplay
