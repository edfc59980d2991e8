/*
 * On start, asks the sound manager for the menu clip if the stored "music" is exactly 1, the value
 * Setting_Panel writes for on.
 */
#include "game/menus/VolumeAdjustmentScript.h"

#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "game/menus/MenuSoundLink.h"

void VolumeAdjustmentScript::describe(engine::TypeInfo<VolumeAdjustmentScript>&) {}

KORVANE_REGISTER(VolumeAdjustmentScript)

void VolumeAdjustmentScript::started() {
  if (engine::Prefs::getInt("music") == 1) menu_sound::playMenuMusic();
}
