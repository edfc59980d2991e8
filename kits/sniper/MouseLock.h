#pragma once
// The desktop cursor (lock mode and visibility) and the sniper kit's own mouse lock. While
// the kit's lock is on, the kit's character keeps the cursor locked and hidden every frame;
// a game that manages the cursor itself switches the lock off. Touch builds have no cursor:
// this is state only, for desktop front ends to apply.
namespace kits::sniper {

enum class CursorLockMode { None, Locked, Confined };

class MouseLock {
 public:
  static bool isEnabled();
  static void setEnabled(bool on);

  static CursorLockMode lockState();
  static void setLockState(CursorLockMode mode);
  static bool cursorVisible();
  static void setCursorVisible(bool visible);

  // Back to the start-up state: the kit's lock on, the cursor free and visible.
  static void reset();
};

}  // namespace kits::sniper
