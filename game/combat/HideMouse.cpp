/*
 * Drives the kit's cursor lock and visibility from one flag, which Escape flips.
 */
#include "game/combat/HideMouse.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/sniper/MouseLock.h"

void HideMouse::describe(engine::TypeInfo<HideMouse>& t) {
  t.field("cursorLocked", &HideMouse::cursorLocked);
}

KORVANE_REGISTER(HideMouse)

using kits::sniper::CursorLockMode;
using kits::sniper::MouseLock;

void HideMouse::started() {
  MouseLock::setLockState(CursorLockMode::Locked);
  // This mode holds until the first update, which sets it from the flag.
  MouseLock::setLockState(CursorLockMode::Confined);
  MouseLock::setCursorVisible(false);
  cursorLocked = true;
}

void HideMouse::update() {
  if (world().input().keyDown("escape")) cursorLocked = !cursorLocked;
  // Set again each frame, so a change made elsewhere lasts no longer than the next update.
  MouseLock::setLockState(cursorLocked ? CursorLockMode::Locked : CursorLockMode::None);
  MouseLock::setCursorVisible(!cursorLocked);
}
