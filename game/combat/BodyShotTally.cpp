// Counts every hit on an enemy body part into the play counters: body shots and head shots.
// Installed at program start, before any scene runs.
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/ai/BodyPart.h"

namespace {
[[maybe_unused]] const bool kBodyShotTallyInstalled = [] {
  kits::ai::BodyPart::setShotObserver([](bool bodyShot) {
    if (bodyShot)
      ++Korvane_GameScoreManagerScript::BodyShot;
    else
      ++Korvane_GameScoreManagerScript::HeadShoot;
  });
  return true;
}();
}  // namespace
