/*
 * Remembers one finger's id between frames and finds it again in each frame's touch list, so
 * position matters only at the moment of capture.
 */
#include "kits/touch/FingerCapture.h"

namespace kits::touch {

const engine::Touch* FingerCapture::follow(const engine::Input& input,
                                           const engine::ui::UiRect::Rect* area) {
  const engine::Touch* found = nullptr;
  if (finger_) {
    for (const engine::Touch& t : input.touches())
      if (t.fingerId == *finger_) found = &t;
    // The finger is gone from the list; forgetting it here lets this same call capture a new one.
    if (!found) finger_.reset();
  }
  if (!found && area) {
    for (const engine::Touch& t : input.touches())
      if (t.phase == engine::TouchPhase::Began && area->contains(t.position)) {
        found = &t;
        finger_ = t.fingerId;
        break;
      }
  }
  if (found && found->phase == engine::TouchPhase::Ended) finger_.reset();
  return found;
}

}  // namespace kits::touch
