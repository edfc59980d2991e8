#pragma once
// Plays a clip by name. Nothing is heard headless; the source keeps its playback state
// (playing, paused, position in the clip, recent one-shots) so that game code and tests can
// read it. Playback runs on game time (it stands still at time scale 0 and while the
// listener is paused), faster or slower with the pitch; a non-looping clip ends after
// `clipLength` seconds at pitch 1.
#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;

class AudioSource : public Behaviour {
 public:
  static void describe(TypeInfo<AudioSource>& t);

  // How many one-shots the source remembers.
  static constexpr std::size_t kRecentOneShots = 16;

  std::string clip;      // clip name; empty: nothing to play
  float clipLength = 1;  // seconds the clip lasts at pitch 1
  float pitch = 1;       // playback speed factor
  bool loop = false;
  bool mute = false;
  bool playWhenEnabled = true;  // plays every time the source is enabled
  float spatialBlend = 0;       // 0 = 2D, 1 = fully 3D

  // 0..1 (clamped when set; NaN becomes 0).
  float volume() const { return volume_; }
  void setVolume(float volume);
  // What the player hears: 0 when muted, else volume times the listener's volume.
  float effectiveVolume() const;

  // Plays `clip` from its start. A disabled or inactive source, or one without a clip,
  // does not play.
  void play();
  // Stops and rewinds.
  void stop();
  // Holds the clip where it is; unPause goes on from there (play starts over).
  void pause();
  void unPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip.
  double time() const { return time_; }

  // Plays a clip once over whatever plays; it does not change isPlaying. Recorded for
  // inspection: the last kRecentOneShots clip names, oldest first, and a running count.
  void playOneShot(const std::string& oneShotClip, float volumeScale = 1);
  const std::deque<std::string>& recentOneShots() const { return recentOneShots_; }
  int oneShotCount() const { return oneShotCount_; }
  float lastOneShotVolumeScale() const { return lastOneShotVolumeScale_; }

 protected:
  void enabled() override;
  void disabled() override;
  void update() override;

 private:
  float volume_ = 1;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  std::deque<std::string> recentOneShots_;
  int oneShotCount_ = 0;
  float lastOneShotVolumeScale_ = 0;
};

}  // namespace engine
