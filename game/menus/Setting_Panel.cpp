/*
 * Links the settings controls to the stored preferences. The two switch handlers take the value to
 * store from the scene's sound manager, not from their argument. The slider is polled in update(),
 * where check decides whether its position is written to the store before the stored value is put
 * back on it.
 */
#include "game/menus/Setting_Panel.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/menus/MenuSoundLink.h"

KORVANE_REGISTER(Setting_Panel)

namespace {
constexpr const char* kSensitivityKey = "sensor";
}

void Setting_Panel::describe(engine::TypeInfo<Setting_Panel>& t) {
  using S = Setting_Panel;
  t.field("music", &S::music)
      .field("sound", &S::sound)
      .field("slidder", &S::slidder)
      .field("check", &S::check)
      .operation("valuechangedSound", &S::valuechangedSound)
      .operation("valuechangedMusic", &S::valuechangedMusic)
      .operation("valuechangedsens", &S::valuechangedsens);
}

void Setting_Panel::created() {
  // Set without notifying, so filling in the stored value does not count as a change by the
  // player.
  if (slidder) slidder->setValueWithoutNotify(engine::Prefs::getFloat(kSensitivityKey));
}

void Setting_Panel::valuechangedSound(bool value) {
  engine::log::error(std::string("settings: music switch changed to ") + (value ? "on" : "off"));
  if (menu_sound::musicSwitchOn()) {
    engine::Prefs::setInt("music", 1);
    menu_sound::playMenuMusic();
    engine::log::error("settings: menu music started");
  } else {
    menu_sound::stopMusic();
    engine::Prefs::setInt("music", 0);
  }
}

void Setting_Panel::valuechangedMusic(bool /*value*/) {
  engine::Prefs::setInt("sound", menu_sound::soundSwitchOn() ? 1 : 0);
}

void Setting_Panel::valuechangedsens(bool value) {
  check = value;
}

void Setting_Panel::update() {
  if (!slidder) return;
  // The write must come before the read back, or the old stored value would replace the player's
  // movement before it was saved.
  if (check) engine::Prefs::setFloat(kSensitivityKey, slidder->value());
  slidder->setValueWithoutNotify(engine::Prefs::getFloat(kSensitivityKey));
}
