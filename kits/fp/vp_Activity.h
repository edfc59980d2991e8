#pragma once
// A state of the player that starts and stops (running, crouching, zooming, being dead).
// Starting an active activity or stopping an inactive one changes nothing and notifies no one.
#include <string>
#include <utility>

#include "kits/fp/vp_Message.h"

namespace kits::fp {

class vp_Activity {
 public:
  explicit vp_Activity(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool Active() const { return active_; }

  // True when the activity was inactive and is now active.
  bool TryStart() {
    if (active_) return false;
    active_ = true;
    Started.Send();
    return true;
  }
  // True when the activity was active and is now stopped.
  bool TryStop() {
    if (!active_) return false;
    active_ = false;
    Stopped.Send();
    return true;
  }

  vp_Message<> Started;
  vp_Message<> Stopped;

  void RemoveListeners(const void* owner) {
    Started.Remove(owner);
    Stopped.Remove(owner);
  }

 private:
  std::string name_;
  bool active_ = false;
};

}  // namespace kits::fp
