#pragma once
// A component with per-frame calls, contact calls and timed sequences.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {

class Collider;
struct Collision;

// Identifies a started sequence; empty when the start did nothing.
struct SequenceHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Behaviour : public Component {
 public:
  // Starts a timed sequence on this behaviour; it runs at once up to its first wait.
  // Does nothing (returns an empty handle) when the object is inactive.
  SequenceHandle startSequence(Sequence sequence);
  void stopSequence(SequenceHandle handle);
  void stopAllSequences();
  // How many of this behaviour's sequences are still running.
  std::size_t runningSequences() const;

  // Calls `fn` (or the registered operation `operation`) after `delay` seconds of game time,
  // then every `repeat` seconds if repeat > 0. Cancelled when the behaviour is destroyed.
  void invoke(std::function<void()> fn, double delay, double repeat = 0);
  void invoke(const std::string& operation, double delay, double repeat = 0);
  void cancelInvoke();
  bool isInvoking() const;

  // Calls a registered operation of this behaviour's type by name (messages, bindings).
  bool callOperation(const std::string& operation, const std::any& argument = {});

 protected:
  friend class World;
  friend class PhysicsScene;
  virtual void started() {}
  virtual void update() {}
  virtual void afterUpdate() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}

 private:
  friend class Scheduler;
  bool started_ = false;
  std::size_t updateIndex_ = static_cast<std::size_t>(-1);
  std::vector<std::uint64_t> sequences_;
  std::uint64_t invokeEpoch_ = 0;  // grows when its delayed calls are cancelled
  std::size_t invokeCount_ = 0;    // delayed calls still to come
};

namespace detail {
// Whether a behaviour type (or a type between it and Behaviour) gives update or afterUpdate a
// body of its own, told from the type: the world leaves a behaviour out of the frame pass
// it has nothing for. True whenever it cannot be told (an override out of reach, a final
// type), so that nothing is ever skipped by mistake.
template <class T>
struct FrameCallProbe : T {
  static constexpr bool updates = !requires {
    requires std::is_same_v<decltype(&FrameCallProbe::update), void (Behaviour::*)()>;
  };
  static constexpr bool afterUpdates = !requires {
    requires std::is_same_v<decltype(&FrameCallProbe::afterUpdate), void (Behaviour::*)()>;
  };
};
template <class T>
constexpr bool overridesUpdate() {
  if constexpr (std::is_final_v<T>)
    return true;
  else
    return FrameCallProbe<T>::updates;
}
template <class T>
constexpr bool overridesAfterUpdate() {
  if constexpr (std::is_final_v<T>)
    return true;
  else
    return FrameCallProbe<T>::afterUpdates;
}
}  // namespace detail

}  // namespace engine
