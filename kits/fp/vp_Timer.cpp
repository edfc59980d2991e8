/*
 * Runs a callback after a delay through a coroutine started on the owning behaviour. The handle
 * keeps owner and sequence together, since both are needed to ask about the wait or to stop it.
 */
#include "kits/fp/vp_Timer.h"

#include <utility>

#include "engine/core/Sequence.h"
#include "engine/core/World.h"

namespace kits::fp {

namespace {
// The callback is taken by value so that the coroutine holds its own copy across the wait; a
// reference would dangle once In returns.
engine::Sequence callAfter(double delay, std::function<void()> callback) {
  co_await engine::seconds(delay);
  callback();
}
}  // namespace

bool vp_Timer::Handle::Active() const {
  engine::Behaviour* owner = owner_.get();
  return owner && sequence_ && owner->world().scheduler().running(sequence_.id);
}

void vp_Timer::Handle::Cancel() {
  if (engine::Behaviour* owner = owner_.get(); owner && sequence_) owner->stopSequence(sequence_);
  sequence_ = {};
}

vp_Timer::Handle vp_Timer::In(engine::Behaviour& owner, double delay,
                              std::function<void()> callback) {
  Handle handle;
  handle.sequence_ = owner.startSequence(callAfter(delay, std::move(callback)));
  if (handle.sequence_) handle.owner_ = &owner;
  return handle;
}

}  // namespace kits::fp
