#pragma once
// Builds the hovercraft's positioned sound sources.
#include <string>

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

class RHC_CreateAudioSource {
 public:
  // Creates a child of `go` named `audioName` at its position and rotation, with a fully 3D
  // sound source (volume, clip `audioClip` of `clipLength` seconds, loop) that keeps full
  // volume up to `minDistance`. Plays it at once when `playNow`; when `destroyAfterFinished`,
  // removes the object after the clip's length (at once without a clip). Returns the source.
  static engine::AudioSource* NewAudioSource(engine::SceneObject& go, const std::string& audioName,
                                             float minDistance, float volume,
                                             const std::string& audioClip, float clipLength,
                                             bool loop, bool playNow, bool destroyAfterFinished);
};
