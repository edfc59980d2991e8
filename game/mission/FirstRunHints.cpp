/*
 * Walks a new player through a fixed list of hints by polling in update(). While current_ is -1 it
 * waits for the touch controls to appear; after that current_ is the index of the hint on screen,
 * until over_ ends the polling. show() records the time and weapon that done() and the timeout
 * compare against, and both Skip() and the last hint end in finish(), which stores that the hints
 * were shown.
 */
#include "game/mission/FirstRunHints.h"

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/touch/TouchControls.h"

namespace {

using kits::touch::TouchControls;

// Either axis must pass 0.1 in either direction, so a barely touched stick does not dismiss a
// hint.
bool moved(engine::World& w, const char* x, const char* y) {
  return std::fabs(TouchControls::axis(w, x)) > 0.1f || std::fabs(TouchControls::axis(w, y)) > 0.1f;
}

// Returns -1 when the scene has no player event handler.
int weaponIndex(engine::World& w) {
  const auto* hub = w.findObjectOfType<kits::fp::vp_FPPlayerEventHandler>();
  return hub ? hub->CurrentWeaponIndex() : -1;
}

}  // namespace

void FirstRunHints::describe(engine::TypeInfo<FirstRunHints>& t) {
  t.field("Controls", &FirstRunHints::Controls)
      .field("Panel", &FirstRunHints::Panel)
      .field("HintText", &FirstRunHints::HintText)
      .field("HintSeconds", &FirstRunHints::HintSeconds)
      .operation("Skip", &FirstRunHints::Skip);
}

KORVANE_REGISTER(FirstRunHints)

const std::vector<std::string>& FirstRunHints::hints() {
  static const std::vector<std::string> all = {
      "MOVE: PUSH THE STICK ON THE LEFT", "LOOK: SLIDE A FINGER ON THE RIGHT",
      "FIRE: HOLD THE FIRE BUTTON", "SWITCH WEAPON: SWIPE AT THE TOP RIGHT"};
  return all;
}

void FirstRunHints::update() {
  if (over_) return;
  if (current_ < 0) {
    if (engine::Prefs::getInt(kShownKey, 0) == 1) {
      over_ = true;
      return;
    }
    if (Controls && Controls->activeInHierarchy()) show(0);
    return;
  }
  // The timeout guarantees progress: with HintSeconds 6, a hint shown at 10 s gives way at 16 s
  // even if the player never does what it says.
  if (done(current_) || world().time() - shownAt_ >= HintSeconds) {
    if (current_ + 1 < static_cast<int>(hints().size()))
      show(current_ + 1);
    else
      finish();
  }
}

bool FirstRunHints::done(int hint) const {
  engine::World& w = world();
  switch (hint) {
    case 0:
      return moved(w, "JoystickHorizontal", "JoystickVertical");
    case 1:
      return moved(w, "HorizontalTouch", "VerticalTouch");
    case 2:
      return TouchControls::button(w, "ShootSniper");
    default:
      // Without a known weapon at the start there is nothing to compare, so this hint then ends by
      // timeout or Skip().
      return weaponAtStart_ >= 0 && weaponIndex(w) != weaponAtStart_;
  }
}

void FirstRunHints::show(int hint) {
  current_ = hint;
  shownAt_ = world().time();
  // Taken anew for each hint, so a weapon switched during an earlier hint does not count for the
  // last one.
  weaponAtStart_ = weaponIndex(world());
  if (HintText) HintText->text = hints()[static_cast<std::size_t>(hint)];
  if (Panel) Panel->setActive(true);
}

void FirstRunHints::Skip() {
  finish();
}

void FirstRunHints::finish() {
  over_ = true;
  current_ = -1;
  if (Panel) Panel->setActive(false);
  engine::Prefs::setInt(kShownKey, 1);
}
