#pragma once
// Cursor lock for desktop builds: when started the cursor is locked, confined and hidden;
// the Escape key toggles between locked-and-hidden and free-and-visible, applied every
// frame.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class HideMouse : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<HideMouse>& t);

  bool cursorLocked = true;  // locked and hidden; false: free and visible

 protected:
  void started() override;
  void update() override;
};
