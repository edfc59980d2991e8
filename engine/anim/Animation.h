#pragma once
// Legacy animation: a list of named clips, one playing at a time, cross-fades by clip name.
// Nothing is posed headless; the component keeps the playback state (clip, time in clip,
// fade) by game time so that game code and tests can read it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;

// A clip the animation can play.
struct AnimationClipInfo {
  static void describe(TypeInfo<AnimationClipInfo>& t);
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
};

class Animation : public Behaviour {
 public:
  static void describe(TypeInfo<Animation>& t);

  std::vector<AnimationClipInfo> clips;
  std::string clip;               // the default clip
  bool playAutomatically = true;  // plays `clip` whenever the component is enabled

  // Plays a clip from its start and stops any other; a clip already playing keeps its time.
  // An unknown clip is logged and changes nothing (false).
  bool play(const std::string& name);
  // Fades from the playing clip to `name` over `fadeLength` seconds; the old clip keeps
  // playing until the fade ends. A clip already playing keeps its time. Unknown: as play.
  bool crossFade(const std::string& name, float fadeLength = 0.3f);
  // Stops every clip and rewinds.
  void stop();

  bool isPlaying() const { return playing_; }
  // True for the playing clip and, during a cross-fade, for the clip fading out.
  bool isPlaying(const std::string& name) const;
  // The playing clip; empty when none plays (a non-looping clip that reached its end, stop).
  const std::string& currentClip() const { return current_; }
  // Seconds into the playing clip (looping clips wrap around); 0 when none plays.
  double time() const { return time_; }
  // The clip fading out during a cross-fade (empty otherwise) and the weight of the clip
  // fading in (0..1; 1 when no fade runs).
  const std::string& fadingOutClip() const { return fadingOut_; }
  float fadeWeight() const;

  const AnimationClipInfo* findClip(const std::string& name) const;

 protected:
  void enabled() override;
  void update() override;

 private:
  const AnimationClipInfo* require(const std::string& name) const;
  void startClip(const std::string& name);
  void endFade();

  bool playing_ = false;
  std::string current_;
  double time_ = 0;
  std::string fadingOut_;
  double fadeOutTime_ = 0;  // time in the clip fading out
  double fadeLength_ = 0;
  double fadeElapsed_ = 0;
};

}  // namespace engine
