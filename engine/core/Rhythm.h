#pragma once
// A rhythm of events at most one per interval (a gun's rate of fire), kept by deadline rather
// than by the frame an event lands in: while the events come steadily, each next deadline is
// one interval after the previous deadline, so the count over a stretch of time is the same
// at any frame step (40 rounds in 10 s at 0.25 s, whether frames come at 50 or 60 a second).
// After a pause longer than an interval the rhythm starts again from the event itself.
namespace engine {

class Rhythm {
 public:
  static constexpr double kTolerance = 1e-6;  // seconds

  // Whether an event may happen at time `now`.
  bool due(double now) const { return now + kTolerance >= next_; }
  // Records an event at `now` (when due) with `interval` seconds to the next one.
  void happened(double now, double interval) {
    const double from = now - next_ <= interval ? next_ : now;
    next_ = from + interval;
  }
  // The time the next event is due.
  double next() const { return next_; }

 private:
  double next_ = -1e300;
};

}  // namespace engine
