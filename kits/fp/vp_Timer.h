#pragma once
// Scheduled calls in game time. A timer belongs to the behaviour that scheduled it: it is
// dropped when that behaviour's object is hidden or destroyed, so a call never reaches a
// component that is gone.
//
//   timer_ = vp_Timer::In(*this, 3, [this] { Explode(); });
//   timer_.Cancel();
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace kits::fp {

class vp_Timer {
 public:
  class Handle {
   public:
    Handle() = default;
    // Whether the call is still waiting.
    bool Active() const;
    // Drops the call if it is still waiting.
    void Cancel();

   private:
    friend class vp_Timer;
    engine::Ref<engine::Behaviour> owner_;
    engine::SequenceHandle sequence_;
  };

  // Calls `callback` once after `delay` seconds of game time (an empty handle when the
  // owner's object is inactive: nothing is scheduled).
  static Handle In(engine::Behaviour& owner, double delay, std::function<void()> callback);
};

}  // namespace kits::fp
