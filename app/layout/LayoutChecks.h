#pragma once
// The rules every screen state is held to, judged on a plain LayoutView:
// - every line of a text stays inside its element, and inside the circle of the round
//   control it is drawn on (the corners of its glyphs within kRoundReach of its radius,
//   clear of the rim), and a text on the screen canvas is at
//   least kSmallestText UI pixels high;
// - a text's contrast against what lies behind it (or its outline) is at least kContrast,
//   and no other shape is drawn over it by more than kCoverSlack of its lines' area;
// - no two controls a finger can reach overlap (by more than a pixel), and no other shape or
//   text is drawn over such a control by more than kCoverSlack of its area;
// - every control a finger can reach lies inside the safe area;
// - a touch control without a picture (no disc, ring or text) draws nothing that is seen;
// - a modal panel's shade covers the whole screen at kModalShade or more, and nothing under
//   it can be pressed;
// - an on-screen marker is within kMarkerReach pixels of where its target is seen.
// Figures are in target pixels; sizes of the UI are scaled from its pixels by uiScale.
#include <string>
#include <vector>

#include "app/layout/LayoutView.h"

namespace app::layout {

constexpr float kSmallestText = 18;  // UI pixels
constexpr float kContrast = 4.5f;
constexpr float kModalShade = 0.8f;
constexpr float kMarkerReach = 24;  // target pixels
constexpr float kCoverSlack = 0.02f;
constexpr float kRoundReach = 0.95f;  // of a round control's radius

struct LayoutFault {
  std::string path;  // the element
  std::string what;  // the rule broken, with the figure
};

std::vector<LayoutFault> checkLayout(const LayoutView& view);

}  // namespace app::layout
