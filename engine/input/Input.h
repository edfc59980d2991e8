#pragma once
// Input seen by the game in a frame: screen touches, keys, and the named axes and buttons
// of the touch controls. Events are queued from outside and become visible at the start of
// the next frame.
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0, 0};       // pixels, origin bottom left
  glm::vec2 deltaPosition{0, 0};  // since the previous frame
};

class Input {
 public:
  // Queued from outside (the automation runner, a window) for the next frame.
  void queueTouch(int fingerId, TouchPhase phase, glm::vec2 position);
  void queueKey(const std::string& key);
  void setAxis(const std::string& name, float value) { axes_[name] = value; }
  void setButton(const std::string& name, bool held);

  // Promotes queued events; called by the world at the start of each frame.
  void beginFrame();

  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool keyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
  // Touch-controls values held from outside (automation, the pilot).
  float axis(const std::string& name) const;
  bool hasAxis(const std::string& name) const { return axes_.count(name) > 0; }
  bool buttonHeld(const std::string& name) const { return buttonsHeld_.count(name) > 0; }
  bool buttonPressed(const std::string& name) const { return buttonsPressed_.count(name) > 0; }
  bool buttonReleased(const std::string& name) const { return buttonsReleased_.count(name) > 0; }
  bool hasButton(const std::string& name) const { return knownButtons_.count(name) > 0; }
  void clear();

 private:
  std::vector<Touch> queuedTouches_;
  std::vector<Touch> touches_;
  std::map<int, glm::vec2> lastPositions_;
  std::set<std::string> queuedKeys_, keysDown_;
  std::map<std::string, float> axes_;
  std::set<std::string> buttonsHeld_, pendingPress_, pendingRelease_;
  std::set<std::string> buttonsPressed_, buttonsReleased_, knownButtons_;
};

}  // namespace engine
