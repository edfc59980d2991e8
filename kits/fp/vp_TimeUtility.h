#pragma once
// Helpers on the game time scale.
namespace kits::fp {

struct vp_TimeUtility {
  // One frame's step of a fade of the time scale towards `target`: the scale moves by the
  // fraction (frame time x 60 x fadeSpeed) of the remaining gap and snaps to the target once
  // within 0.01. Call it every frame for as long as the fade should run.
  static void FadeTimeScale(float target, float fadeSpeed);
};

}  // namespace kits::fp
