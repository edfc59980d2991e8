#pragma once
// Timed sequences: C++20 coroutines that wait in game time, real time, a frame, the end of
// the frame, a condition, or another sequence. The world's scheduler resumes them.
//
//   engine::Coroutine Blink() {
//     while (true) {
//       co_await engine::WaitForSeconds{0.5};
//       light->setEnabled(!light->enabled());
//     }
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
  double seconds;
};
struct WaitForSecondsRealtime {
  double seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

class Coroutine {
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

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Suspend await_transform(WaitForSeconds w) {
      wait = Wait{WaitKind::Seconds, w.seconds, {}, {}};
      return {};
    }
    Suspend await_transform(WaitForSecondsRealtime w) {
      wait = Wait{WaitKind::Realtime, w.seconds, {}, {}};
      return {};
    }
    Suspend await_transform(NextFrame) {
      wait = Wait{WaitKind::Frame, 0, {}, {}};
      return {};
    }
    Suspend await_transform(WaitForEndOfFrame) {
      wait = Wait{WaitKind::EndOfFrame, 0, {}, {}};
      return {};
    }
    Suspend await_transform(WaitUntil w) {
      wait = Wait{WaitKind::Until, 0, std::move(w.condition), {}};
      return {};
    }
    // Waits for another sequence to finish; it runs as part of the same behaviour.
    Suspend await_transform(Coroutine child) {
      wait = Wait{WaitKind::Child, 0, {}, child.release()};
      return {};
    }
  };

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  // Hands the frame over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

}  // namespace engine
