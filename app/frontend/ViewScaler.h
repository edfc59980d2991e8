#pragma once
// Chooses the share of the screen's resolution the 3D view is drawn at, from how long the
// last frames took, so that frames hold a budget (60 a second): a frame over the budget's
// high mark steps the scale down, a run of frames well under it steps it back up. The UI is
// always drawn at full size. Plain arithmetic: tested without a display.

namespace app::frontend {

class ViewScaler {
 public:
  static constexpr double kBudgetMs = 1000.0 / 60;
  static constexpr float kMinScale = 0.4f;
  static constexpr float kMaxScale = 1.0f;

  float scale() const { return scale_; }
  // Tells how long the frame drawn at scale() took (milliseconds, drawing and game).
  void frameTook(double milliseconds);

 private:
  float scale_ = kMaxScale;
  double average_ = 0;  // of recent frames, ms
  int frames_ = 0;      // since the scale last changed
};

}  // namespace app::frontend
