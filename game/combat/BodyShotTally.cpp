// Counts every hit on an enemy body part into the play counters (body shots and head shots)
// and confirms it to the player with a short sound. Installed at program start, before any
// scene runs.
#include "game/sound/GameClips.h"
#include "game/sound/PlayerSounds.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/ai/BodyPart.h"

namespace {
[[maybe_unused]] const bool kBodyShotTallyInstalled = [] {
  kits::ai::BodyPart::setShotObserver([](bool bodyShot) {
    if (bodyShot)
      ++Korvane_GameScoreManagerScript::BodyShot;
    else
      ++Korvane_GameScoreManagerScript::HeadShoot;
    game::sound::playForPlayer(game::sound::kHitConfirm);
  });
  return true;
}();
}  // namespace
