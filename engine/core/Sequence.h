#pragma once
// Timed sequences: C++20 coroutines that wait in game time, real time, a frame, the end of
// the frame, a condition, or another sequence. The world's scheduler resumes them.
//
//   engine::Sequence Blink() {
//     while (true) {
//       co_await engine::seconds(0.5);
//       light->setEnabled(!light->isEnabled());
//     }
//   }
#include "engine/core/StdCoroutine.h"
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a sequence can wait for; made by the functions below and read by the scheduler.
struct SecondsWait {
  double seconds;
};
struct RealSecondsWait {
  double seconds;
};
struct NextFrameWait {};
struct FrameEndWait {};
struct UntilWait {
  std::function<bool()> condition;
};

// `co_await seconds(2)`: two seconds of game time (stretched by the time scale).
inline SecondsWait seconds(double s) {
  return SecondsWait{s};
}
// `co_await realSeconds(0.2)`: real time, whatever the time scale.
inline RealSecondsWait realSeconds(double s) {
  return RealSecondsWait{s};
}
// `co_await nextFrame()`: the next frame's sequence step.
inline NextFrameWait nextFrame() {
  return {};
}
// `co_await frameEnd()`: the end of this frame, after every update.
inline FrameEndWait frameEnd() {
  return {};
}
// `co_await until(pred)`: the first frame in which `pred()` is true.
inline UntilWait until(std::function<bool()> condition) {
  return UntilWait{std::move(condition)};
}

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Seconds, Realtime, Frame, EndOfFrame, Until, Child };

  struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
    Handle child;
  };

  struct Suspend {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Suspend await_transform(SecondsWait w) {
      wait = Wait{WaitKind::Seconds, w.seconds, {}, {}};
      return {};
    }
    Suspend await_transform(RealSecondsWait w) {
      wait = Wait{WaitKind::Realtime, w.seconds, {}, {}};
      return {};
    }
    Suspend await_transform(NextFrameWait) {
      wait = Wait{WaitKind::Frame, 0, {}, {}};
      return {};
    }
    Suspend await_transform(FrameEndWait) {
      wait = Wait{WaitKind::EndOfFrame, 0, {}, {}};
      return {};
    }
    Suspend await_transform(UntilWait w) {
      wait = Wait{WaitKind::Until, 0, std::move(w.condition), {}};
      return {};
    }
    // Waits for another sequence to finish; it runs as part of the same behaviour.
    Suspend await_transform(Sequence child) {
      wait = Wait{WaitKind::Child, 0, {}, child.release()};
      return {};
    }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // Hands the frame over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

}  // namespace engine
