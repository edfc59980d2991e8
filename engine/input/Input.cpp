#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::queueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
  queuedTouches_.push_back(Touch{fingerId, phase, position, {0, 0}});
}

void Input::queueKey(const std::string& key) {
  queuedKeys_.insert(key);
}

void Input::setButton(const std::string& name, bool held) {
  knownButtons_.insert(name);
  bool was = buttonsHeld_.count(name) > 0;
  // Repeating a value makes no edge; a press and release before one beginFrame report both.
  if (held && !was) {
    buttonsHeld_.insert(name);
    pendingPress_.insert(name);
  } else if (!held && was) {
    buttonsHeld_.erase(name);
    pendingRelease_.insert(name);
  }
}

float Input::axis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::beginFrame() {
  // Touches that ended last frame are gone; those still down become stationary.
  std::vector<Touch> next;
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended) {
      Touch s = t;
      s.phase = TouchPhase::Stationary;
      s.deltaPosition = {0, 0};
      next.push_back(s);
    }
  // Several events of one finger in a frame make one touch: its last place, the whole way it
  // moved since the previous frame, and Began when it came down in this frame, so that no
  // travel and no touch-down is lost however often the platform reports.
  std::vector<int> reportedNow;
  for (const Touch& q : queuedTouches_) {
    auto it = std::find_if(next.begin(), next.end(),
                           [&](const Touch& t) { return t.fingerId == q.fingerId; });
    const bool again =
        std::find(reportedNow.begin(), reportedNow.end(), q.fingerId) != reportedNow.end();
    Touch t = q;
    auto last = lastPositions_.find(q.fingerId);
    if (q.phase != TouchPhase::Began && last != lastPositions_.end())
      t.deltaPosition = q.position - last->second;
    if (again && it != next.end() && q.phase != TouchPhase::Began) {
      t.deltaPosition += it->deltaPosition;
      if (it->phase == TouchPhase::Began && q.phase != TouchPhase::Ended)
        t.phase = TouchPhase::Began;
    }
    lastPositions_[q.fingerId] = q.position;
    if (!again) reportedNow.push_back(q.fingerId);
    if (it != next.end())
      *it = t;
    else
      next.push_back(t);
  }
  queuedTouches_.clear();
  touches_ = std::move(next);
  keysDown_ = std::move(queuedKeys_);
  queuedKeys_.clear();
  buttonsPressed_ = std::move(pendingPress_);
  buttonsReleased_ = std::move(pendingRelease_);
  pendingPress_.clear();
  pendingRelease_.clear();
}

// Also drops axes, held buttons and known button names.
void Input::clear() {
  *this = Input();
}

}  // namespace engine
