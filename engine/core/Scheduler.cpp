#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Frees a suspended frame, with a child it was handing over but never got to start.
void destroyFrame(Sequence::Handle h) {
  if (!h) return;
  if (Sequence::Handle child = std::exchange(h.promise().wait.child, {})) child.destroy();
  h.destroy();
}
}  // namespace

Scheduler::~Scheduler() {
  clear();
}

void Scheduler::clear() {
  for (auto& [id, s] : sequences_) destroyFrame(s->handle);
  sequences_.clear();
  game_ = Queue();
  real_ = Queue();
  nextFrame_.clear();
  endOfFrame_.clear();
  until_.clear();
  invokes_ = InvokeQueue();
}

std::uint64_t Scheduler::start(Behaviour& owner, Sequence sequence) {
  Sequence::Handle h = sequence.release();
  if (!h) return 0;
  auto s = std::make_unique<RunningSequence>();
  s->id = nextId_++;
  s->owner = &owner;
  s->handle = h;
  s->clockGame = world_.time();
  s->clockReal = world_.unscaledTime();
  RunningSequence& ref = *s;
  sequences_.emplace(ref.id, std::move(s));
  owner.sequences_.push_back(ref.id);
  std::uint64_t id = ref.id;
  resume(ref);
  return id;
}

void Scheduler::resume(RunningSequence& s) {
  s.running = true;
  s.handle.promise().wait = Sequence::Wait{};
  s.handle.resume();
  s.running = false;
  auto& promise = s.handle.promise();
  if (promise.error) {
    std::string who = s.owner ? s.owner->displayName() : std::string("a destroyed behaviour");
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      log::error("sequence of " + who + " failed: " + e.what());
    } catch (...) {
      log::error("sequence of " + who + " failed");
    }
    promise.error = nullptr;
    // A failed sequence ends, and so do the sequences waiting for it.
    std::uint64_t parent = s.parent;
    destroy(s);
    while (parent) {
      auto it = sequences_.find(parent);
      if (it == sequences_.end()) break;
      parent = it->second->parent;
      destroy(*it->second);
    }
    return;
  }
  if (s.cancelled || !s.owner) {
    destroy(s);
    return;
  }
  if (s.handle.done()) {
    finish(s);
    return;
  }
  place(s);
}

void Scheduler::placeTimed(RunningSequence& s, Queue& queue, double clock, double seconds) {
  // A wait of no length (or none that makes sense) lasts until the next frame, so a loop of
  // them cannot spin.
  if (!(seconds > kTolerance)) {
    waitNextFrame(s);
  } else {
    queue.push(Due{clock + seconds, order_++, s.id});
  }
}

void Scheduler::place(RunningSequence& s) {
  Sequence::Wait& w = s.handle.promise().wait;
  switch (w.kind) {
    case Sequence::WaitKind::Seconds:
      placeTimed(s, game_, s.clockGame, w.seconds);
      break;
    case Sequence::WaitKind::Realtime:
      placeTimed(s, real_, s.clockReal, w.seconds);
      break;
    case Sequence::WaitKind::Frame:
    case Sequence::WaitKind::None:
      s.frameStamp = world_.frameCount();
      nextFrame_.push_back(s.id);
      break;
    case Sequence::WaitKind::EndOfFrame:
      endOfFrame_.push_back(s.id);
      break;
    case Sequence::WaitKind::Until:
      s.frameStamp = world_.frameCount();
      until_.push_back(s.id);
      break;
    case Sequence::WaitKind::Child: {
      Sequence::Handle child = std::exchange(w.child, {});
      if (!child) {
        // Nothing to wait for: like a wait of no length, until the next frame.
        waitNextFrame(s);
        break;
      }
      auto c = std::make_unique<RunningSequence>();
      c->id = nextId_++;
      c->owner = s.owner;
      c->handle = child;
      c->clockGame = s.clockGame;
      c->clockReal = s.clockReal;
      c->parent = s.id;
      s.child = c->id;
      RunningSequence& ref = *c;
      sequences_.emplace(ref.id, std::move(c));
      s.owner->sequences_.push_back(ref.id);
      const std::uint64_t childId = ref.id;
      ref.starting = true;
      resume(ref);
      if (auto found = sequences_.find(childId); found != sequences_.end())
        found->second->starting = false;
      break;
    }
  }
}

void Scheduler::waitNextFrame(RunningSequence& s) {
  s.frameStamp = world_.frameCount();
  nextFrame_.push_back(s.id);
}

void Scheduler::finish(RunningSequence& s) {
  std::uint64_t parent = s.parent;
  double clockGame = s.clockGame, clockReal = s.clockReal;
  // A child that ended without ever waiting took no time: the sequence waiting for it goes on
  // in the next frame, as after a wait of no length, so a loop of such children cannot spin.
  const bool tookNoTime = s.starting;
  destroy(s);
  if (!parent) return;
  auto it = sequences_.find(parent);
  if (it == sequences_.end()) return;
  it->second->child = 0;
  if (it->second->cancelled || it->second->running) return;
  RunningSequence& p = *it->second;
  // The waiting sequence continues from where its child's time stands.
  p.clockGame = std::max(p.clockGame, clockGame);
  p.clockReal = std::max(p.clockReal, clockReal);
  if (tookNoTime) {
    waitNextFrame(p);
    return;
  }
  resume(p);
}

void Scheduler::destroy(RunningSequence& s) {
  std::uint64_t id = s.id;
  destroyFrame(s.handle);
  if (s.owner) {
    auto& list = s.owner->sequences_;
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
  }
  sequences_.erase(id);
}

void Scheduler::stop(std::uint64_t id) {
  auto it = sequences_.find(id);
  if (it == sequences_.end()) return;
  // The child a sequence waits for is part of it and stops with it.
  if (std::uint64_t child = it->second->child) {
    it->second->child = 0;
    stop(child);
  }
  it = sequences_.find(id);
  if (it == sequences_.end()) return;
  RunningSequence& s = *it->second;
  // A running frame is never destroyed under its own feet: it ends when it next suspends.
  if (s.running) {
    s.cancelled = true;
    // The owner may be gone before the frame suspends; forget it now.
    if (s.owner) {
      auto& list = s.owner->sequences_;
      list.erase(std::remove(list.begin(), list.end(), id), list.end());
      s.owner = nullptr;
    }
    return;
  }
  destroy(s);
}

void Scheduler::stopAll(Behaviour& owner) {
  // Take the whole list at once so that each stop does not search it again.
  std::vector<std::uint64_t> ids;
  ids.swap(owner.sequences_);
  for (std::uint64_t id : ids) stop(id);
  KORVANE_ASSERT(owner.sequences_.empty(), "a sequence was started while its owner stopped all");
}

void Scheduler::invoke(Behaviour& owner, std::function<void()> fn, double delay, double repeat) {
  invokes_.push(Invoke{Ref<Behaviour>(&owner),
                       std::make_shared<const std::function<void()>>(std::move(fn)),
                       world_.time() + delay, repeat, order_++, owner.invokeEpoch_});
  ++owner.invokeCount_;
}

void Scheduler::cancelInvokes(const Behaviour& owner) {
  // The queued calls stay where they are and are dropped when they come up.
  auto& b = const_cast<Behaviour&>(owner);
  ++b.invokeEpoch_;
  b.invokeCount_ = 0;
}

bool Scheduler::hasInvokes(const Behaviour& owner) const {
  return owner.invokeCount_ > 0;
}

bool Scheduler::live(const Invoke& i) {
  const Behaviour* b = i.owner.get();
  return b && b->invokeEpoch_ == i.epoch;
}

const Scheduler::Invoke* Scheduler::nextInvoke() {
  while (!invokes_.empty() && !live(invokes_.top())) invokes_.pop();
  return invokes_.empty() ? nullptr : &invokes_.top();
}

bool Scheduler::runQueue(Queue& q, bool gameClock) {
  bool any = false;
  double now = gameClock ? world_.time() : world_.unscaledTime();
  while (true) {
    bool sequenceDue = !q.empty() && q.top().at <= now + kTolerance;
    // Delayed calls keep game time too: whichever deadline is earlier goes first.
    if (gameClock) {
      const Invoke* best = nextInvoke();
      if (best && best->at <= now + kTolerance &&
          (!sequenceDue || best->at < q.top().at - kTolerance ||
           (best->at <= q.top().at + kTolerance && best->order < q.top().order))) {
        any = true;
        Invoke call = *best;
        invokes_.pop();
        Behaviour* b = call.owner.get();
        if (call.repeat > 0) {
          Invoke again = call;
          again.at += call.repeat;
          invokes_.push(std::move(again));
        } else {
          --b->invokeCount_;
        }
        world_.guarded(*b, "invoke", *call.fn);
        continue;
      }
    }
    if (!sequenceDue) break;
    Due due = q.top();
    q.pop();
    auto it = sequences_.find(due.id);
    if (it == sequences_.end()) continue;
    RunningSequence& s = *it->second;
    if (s.cancelled) {
      destroy(s);
      continue;
    }
    if (gameClock) {
      s.clockGame = due.at;
      s.clockReal = world_.unscaledTime();
    } else {
      s.clockReal = due.at;
      s.clockGame = world_.time();
    }
    any = true;
    resume(s);
  }
  return any;
}

bool Scheduler::runInvokes() {
  // Calls made by other calls or by real-time sequences; deadline order as above.
  Queue none;
  return runQueue(none, true);
}

template <class Decide>
void Scheduler::resumeWaiting(std::vector<std::uint64_t>& list, Decide&& decide) {
  std::vector<std::uint64_t> ids;
  ids.swap(list);
  for (std::uint64_t id : ids) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) continue;
    RunningSequence& s = *it->second;
    if (s.cancelled || !s.owner) {
      destroy(s);
      continue;
    }
    switch (decide(s)) {
      case Verdict::Wait:
        list.push_back(id);
        continue;
      case Verdict::End:
        destroy(s);
        continue;
      case Verdict::Resume:
        break;
    }
    s.clockGame = world_.time();
    s.clockReal = world_.unscaledTime();
    resume(s);
  }
}

void Scheduler::runDue() {
  // Frame waits and conditions placed before this frame; those placed now wait for the next.
  std::uint64_t frame = world_.frameCount();
  resumeWaiting(nextFrame_, [frame](const RunningSequence& s) {
    return s.frameStamp >= frame ? Verdict::Wait : Verdict::Resume;
  });
  resumeWaiting(until_, [this, frame](RunningSequence& s) {
    if (s.frameStamp >= frame) return Verdict::Wait;
    bool ready = false;
    const auto& cond = s.handle.promise().wait.condition;
    // The condition belongs to the frame: keep the frame alive while it runs.
    s.running = true;
    bool checked = world_.guarded(*s.owner, "wait condition", [&] { ready = !cond || cond(); });
    s.running = false;
    // A condition that fails ends its sequence (logged once), as a failing step does.
    if (s.cancelled || !checked) return Verdict::End;
    return ready ? Verdict::Resume : Verdict::Wait;
  });
  // Timed waits, in deadline order; a sequence whose next deadline has passed too resumes
  // again now.
  bool more = true;
  while (more) {
    more = runQueue(game_, true);
    more = runQueue(real_, false) || more;
    more = runInvokes() || more;
  }
}

void Scheduler::runEndOfFrame() {
  resumeWaiting(endOfFrame_, [](const RunningSequence&) { return Verdict::Resume; });
}

}  // namespace engine
