#pragma once
// What the scene sounds like, frame by frame: turns the world's audio sources into the
// mixer's voices and mixes them. A playing source sounds the stretch of its clip it played
// during the frame (so slow motion lowers its pitch and a pause holds it); each one-shot a
// source fires becomes a voice of its own that plays to its end. Looping 2D sources are
// music, everything else obeys the sound switch. Distance and side are taken from the
// first shown audio listener.
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Object.h"

namespace engine {
class World;
class AudioSource;
}  // namespace engine

namespace engine::audio {

class SoundStage {
 public:
  explicit SoundStage(ClipBank& bank) : bank_(bank) {}

  // The voices of the frame that just ran, one-shot voices moved on by its game time.
  std::vector<Voice> collect(World& world);
  // collect, then `realSeconds` of stereo sound mixed at settings.rate (2 floats a frame).
  std::vector<float> render(World& world, const MixSettings& settings, double realSeconds);

 private:
  struct OneShot {
    const AudioClip* clip = nullptr;
    double position = 0;
    float volume = 1;
    Ref<AudioSource> source;
    float spatialBlend = 0;
    glm::vec3 lastPosition{0};
  };
  struct Seen {
    Ref<AudioSource> source;
    int oneShots = 0;
  };
  ClipBank& bank_;
  std::vector<OneShot> oneShots_;
  std::vector<Seen> seen_;
};

}  // namespace engine::audio
