/*
 * One process-wide record, built on first use, sits behind the static accessors, so a setting
 * lasts until something overwrites it or reset() runs.
 */
#include "kits/sniper/MouseLock.h"

namespace kits::sniper {

namespace {
struct State {
  bool lockEnabled = true;
  CursorLockMode mode = CursorLockMode::None;
  bool visible = true;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

bool MouseLock::isEnabled() {
  return state().lockEnabled;
}
void MouseLock::setEnabled(bool on) {
  state().lockEnabled = on;
}
CursorLockMode MouseLock::lockState() {
  return state().mode;
}
void MouseLock::setLockState(CursorLockMode mode) {
  state().mode = mode;
}
bool MouseLock::cursorVisible() {
  return state().visible;
}
void MouseLock::setCursorVisible(bool visible) {
  state().visible = visible;
}
void MouseLock::reset() {
  // Assigning a fresh State reuses the defaults declared above.
  state() = State{};
}

}  // namespace kits::sniper
