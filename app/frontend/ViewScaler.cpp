#include "app/frontend/ViewScaler.h"

#include <algorithm>
#include <cmath>

namespace app::frontend {
namespace {

constexpr double kHigh = 0.9;        // of the budget: above it the scale drops
constexpr double kLow = 0.6;         // below it the scale may rise
constexpr int kSettleFrames = 8;     // frames at a scale before it is judged again
constexpr double kSmoothing = 0.25;  // weight of the newest frame in the average
constexpr float kStep = 0.1f;

}  // namespace

void ViewScaler::frameTook(double milliseconds) {
  average_ = frames_ == 0 ? milliseconds : average_ + (milliseconds - average_) * kSmoothing;
  if (++frames_ < kSettleFrames) return;
  float next = scale_;
  if (average_ > kBudgetMs * kHigh) {
    // Pixels cost about the square of the scale: aim straight for the budget's high mark.
    const double wanted = scale_ * std::sqrt(kBudgetMs * kHigh / average_);
    next = std::max(kMinScale, std::min(scale_ - kStep, float(wanted)));
  } else if (average_ < kBudgetMs * kLow) {
    next = std::min(kMaxScale, scale_ + kStep);
  }
  if (next != scale_) {
    scale_ = next;
    frames_ = 0;
  }
}

}  // namespace app::frontend
