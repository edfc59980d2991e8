#pragma once
// Resumes timed sequences when their waits end. Game-time and real-time waits sit in
// wake-up queues ordered by deadline, so sleeping sequences cost nothing per frame. A wait
// counts from the deadline of the previous wait of the same sequence, so sequences keep
// exact time at any frame step.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class Behaviour;
class World;

class Scheduler {
 public:
  static constexpr double kTolerance = 1e-6;

  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();

  std::uint64_t start(Behaviour& owner, Sequence sequence);
  void stop(std::uint64_t id);
  void stopAll(Behaviour& owner);
  bool running(std::uint64_t id) const { return sequences_.count(id) > 0; }
  std::size_t count() const { return sequences_.size(); }

  // Delayed calls (invoke); they fire whether or not the object is active. They wait in a
  // queue ordered by deadline (then by the order they were asked for); cancelling all of a
  // behaviour's calls takes constant time.
  void invoke(Behaviour& owner, std::function<void()> fn, double delay, double repeat);
  void cancelInvokes(const Behaviour& owner);
  bool hasInvokes(const Behaviour& owner) const;

  // The frame's sequence phase: due timed waits, next-frame waits, conditions, invokes.
  void runDue();
  // After the frame's late updates.
  void runEndOfFrame();
  void clear();

 private:
  struct RunningSequence {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    Sequence::Handle handle;
    double clockGame = 0, clockReal = 0;
    std::uint64_t parent = 0;
    std::uint64_t child = 0;  // the sequence this one waits for, if any
    std::uint64_t frameStamp = 0;
    bool running = false;
    bool cancelled = false;
    bool starting = false;  // a child between its start and its first wait
  };
  struct Due {
    double at;
    std::uint64_t order;
    std::uint64_t id;
    bool operator>(const Due& o) const { return at != o.at ? at > o.at : order > o.order; }
  };
  using Queue = std::priority_queue<Due, std::vector<Due>, std::greater<Due>>;
  struct Invoke {
    Ref<Behaviour> owner;
    std::shared_ptr<const std::function<void()>> fn;
    double at;
    double repeat;
    std::uint64_t order;
    std::uint64_t epoch;  // the owner's invoke epoch when asked; a later one cancelled it
  };
  struct InvokeLater {
    bool operator()(const Invoke& a, const Invoke& b) const {
      return a.at != b.at ? a.at > b.at : a.order > b.order;
    }
  };
  using InvokeQueue = std::priority_queue<Invoke, std::vector<Invoke>, InvokeLater>;
  static bool live(const Invoke& i);
  // Drops cancelled calls from the front; the earliest live call, or nullptr.
  const Invoke* nextInvoke();

  void resume(RunningSequence& s);
  void place(RunningSequence& s);
  void placeTimed(RunningSequence& s, Queue& queue, double clock, double seconds);
  enum class Verdict { Wait, Resume, End };
  // Takes the live sequences waiting in `list`; `decide` keeps each waiting, resumes it now or
  // ends it.
  template <class Decide>
  void resumeWaiting(std::vector<std::uint64_t>& list, Decide&& decide);
  void finish(RunningSequence& s);
  // Parks a sequence until the next frame.
  void waitNextFrame(RunningSequence& s);
  void destroy(RunningSequence& s);
  bool runQueue(Queue& q, bool gameClock);
  bool runInvokes();

  World& world_;
  std::unordered_map<std::uint64_t, std::unique_ptr<RunningSequence>> sequences_;
  std::uint64_t nextId_ = 1;
  std::uint64_t order_ = 0;
  Queue game_, real_;
  std::vector<std::uint64_t> nextFrame_, endOfFrame_, until_;
  InvokeQueue invokes_;
};

}  // namespace engine
