#pragma once
// A cutscene-track player: a timeline of `duration` seconds that runs on game time and
// fires its cues (widget-style bindings: an operation of a component on a target object, or
// showing and hiding the object) when the playhead passes their times. Cues fire in time
// order, each once per pass; a cue at 0 fires on the first frame of play. Nothing is drawn
// headless; the player keeps its state (playing, paused, time) for game code and tests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Binding.h"

namespace engine {
template <class T>
class TypeInfo;

struct TimelineCue {
  static void describe(TypeInfo<TimelineCue>& t);
  double time = 0;  // seconds from the start of the timeline
  ui::Binding action;
};

class CutscenePlayer : public Behaviour {
 public:
  static void describe(TypeInfo<CutscenePlayer>& t);

  std::string timeline;  // name of the timeline asset (for the front end)
  double duration = 1;
  bool playWhenEnabled = true;  // plays from the start each time the player is enabled
  bool loop = false;
  std::vector<TimelineCue> cues;

  // From the start.
  void play();
  // Holds at the current time; resume goes on from there.
  void pause();
  void resume();
  // Stops and rewinds.
  void stop();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  double time() const { return time_; }

 protected:
  void enabled() override;
  void update() override;

 private:
  void fireUpTo(double t);
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  std::size_t nextCue_ = 0;  // index into the cues sorted by time
  std::vector<std::size_t> order_;
};

}  // namespace engine
