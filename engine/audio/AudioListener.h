#pragma once
// The ear of the scene (on the camera). Its volume and pause flag are global: they apply to
// every audio source and survive scene loads.
#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;

class AudioListener : public Behaviour {
 public:
  static void describe(TypeInfo<AudioListener>&);

  // Master volume, 0..1 (clamped when set; NaN reads as 0).
  static float volume();
  static void setVolume(float volume);
  // While paused, no audio source advances (their playing state is kept).
  static bool pause();
  static void setPause(bool paused);
};

}  // namespace engine
