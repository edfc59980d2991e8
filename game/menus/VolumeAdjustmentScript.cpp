#include "game/menus/VolumeAdjustmentScript.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/menus/MenuSoundLink.h"

KORVANE_REGISTER(VolumeAdjustmentScript)

void VolumeAdjustmentScript::start() {
  if (engine::PlayerPrefs::getInt("music") == 1) menu_sound::playMenuMusic();
}
