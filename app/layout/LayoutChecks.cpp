/*
 * Turns a LayoutView into a list of worded faults, with no access to the world or the drawn frame.
 * Texts are judged first, then controls, touch areas, pairs of controls, modal panels and markers,
 * and the faults come out in that order. Controls under a modal panel drop out early, so the pair
 * test sees just those a finger can reach. No test stops the others, so one element can be named
 * several times, and an empty list means every rule held.
 */
#include "app/layout/LayoutChecks.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <sstream>

#include "engine/render/TextFit.h"

namespace app::layout {
namespace {

// Slack for rounding: a pixel on every side.
constexpr float kSlack = 1;

// One decimal below 100, none from 100 up: 17.46 gives "17.5" and 1280 gives "1280".
std::string figure(float value) {
  std::ostringstream s;
  s.precision(value >= 100 ? 0 : 1);
  s << std::fixed << value;
  return s.str();
}

std::string boxText(const Box& b) {
  return figure(b.min.x) + "," + figure(b.min.y) + " " + figure(b.size.x) + "x" + figure(b.size.y);
}

// Each edge has its own slack: in an outer box from 0 to 100, an inner one from -1 to 101 still
// passes.
bool inside(const Box& inner, const Box& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

// Boxes apart give a negative width or height and so 0, as does a shared strip of one pixel or
// less. Past that the whole area counts: 3 by 40 gives 120.
float overlapArea(const Box& a, const Box& b) {
  const float w = std::min(a.max().x, b.max().x) - std::max(a.min.x, b.min.x);
  const float h = std::min(a.max().y, b.max().y) - std::max(a.min.y, b.min.y);
  return w > kSlack && h > kSlack ? w * h : 0;
}

// How far the farthest corner of a line's glyphs lies from the middle of the circle (or
// ellipse) of `round`, in its radii.
float reachInCircle(const LineSeen& line, const Box& round) {
  const glm::vec2 half{engine::render::textWidth(line.text, line.fontSize) / 2, line.fontSize / 2};
  const glm::vec2 radii = round.size * 0.5f;
  const glm::vec2 off = glm::abs(line.box.centre() - round.centre()) + half;
  return glm::length(off / radii);
}

void checkText(const LayoutView& view, const TextSeen& t, std::vector<LayoutFault>& faults) {
  for (const LineSeen& line : t.lines) {
    if (t.onRound)
      if (const float reach = reachInCircle(line, t.round); reach > kRoundReach)
        faults.push_back({t.path, "text \"" + line.text + "\" reaches " + figure(reach * 100) +
                                      " % of the radius of its round control at " +
                                      boxText(t.round) + ", over " + figure(kRoundReach * 100) +
                                      " %"});
    const float wide = engine::render::textWidth(line.text, line.fontSize);
    if (wide > t.element.size.x + kSlack)
      faults.push_back({t.path, "text \"" + line.text + "\" is " + figure(wide) +
                                    " px wide in an element " + figure(t.element.size.x) +
                                    " px wide"});
    if (!inside(line.box, t.element))
      faults.push_back({t.path, "text \"" + line.text + "\" at " + boxText(line.box) +
                                    " leaves its element at " + boxText(t.element)});
    // At a uiScale of 1.5 the limit is 27 px, and the half pixel lets 26.5 pass.
    if (t.onScreenCanvas && line.fontSize < kSmallestText * view.uiScale - 0.5f)
      faults.push_back({t.path, "text \"" + line.text + "\" is " + figure(line.fontSize) +
                                    " px high, under " + figure(kSmallestText * view.uiScale) +
                                    " px"});
  }
  // Several lines are all counted at the first one's line height; a single line needs just its
  // font size.
  const float high =
      float(t.lines.size()) * (t.lines.size() > 1 ? engine::render::lineHeight(t.lines[0].fontSize)
                                                  : (t.lines.empty() ? 0 : t.lines[0].fontSize));
  if (high > t.element.size.y + kSlack)
    faults.push_back({t.path, "text is " + figure(high) + " px high in an element " +
                                  figure(t.element.size.y) + " px high"});
  // The area of all lines together sets the allowance: two lines of 200 by 20 make 8000 px², so a
  // cover may take 160.
  float area = 0;
  for (const LineSeen& line : t.lines) area += line.box.size.x * line.box.size.y;
  if (t.coveredArea > kCoverSlack * area)
    faults.push_back(
        {t.path, "text covered by " + t.coveredBy + " over " + figure(t.coveredArea) + " px²"});
  if (t.contrast < kContrast)
    faults.push_back(
        {t.path, "text contrast " + figure(t.contrast) + ":1 under " + figure(kContrast) + ":1"});
}

}  // namespace

std::vector<LayoutFault> checkLayout(const LayoutView& view) {
  std::vector<LayoutFault> faults;
  for (const TextSeen& t : view.texts) checkText(view, t, faults);

  // Points into view.controls, which stays unchanged for the whole call.
  std::vector<const ControlSeen*> reachable;
  for (const ControlSeen& c : view.controls) {
    // A control under a modal panel is held to this one rule; covers, the safe area and overlaps
    // don't matter while it is out of reach.
    if (c.underModal) {
      if (c.pressable)
        faults.push_back({c.path, "can be pressed through the modal panel above it"});
      continue;
    }
    reachable.push_back(&c);
    if (c.coveredArea > kCoverSlack * c.box.size.x * c.box.size.y)
      faults.push_back(
          {c.path, "covered by " + c.coveredBy + " over " + figure(c.coveredArea) + " px²"});
    if (!inside(c.box, view.safeArea))
      faults.push_back({c.path, "control at " + boxText(c.box) + " leaves the safe area " +
                                    boxText(view.safeArea)});
  }
  for (const TouchAreaSeen& t : view.touchAreas)
    if (!t.pictured && t.drawnAlpha > 0)
      faults.push_back({t.path, "touch area without a picture draws a shape at " +
                                    boxText(t.drawnBox) + ", alpha " + figure(t.drawnAlpha * 100) +
                                    " %" + " (it must not be seen)"});
  // Starting at i + 1 meets each pair once and never a control with itself; the fault goes to the
  // earlier of the two.
  for (std::size_t i = 0; i < reachable.size(); ++i)
    for (std::size_t j = i + 1; j < reachable.size(); ++j)
      if (const float area = overlapArea(reachable[i]->box, reachable[j]->box); area > 0)
        faults.push_back({reachable[i]->path,
                          "overlaps " + reachable[j]->path + " by " + figure(area) + " px²"});

  const Box screen{{0, 0}, view.screen};
  for (const ModalSeen& m : view.modals) {
    // The screen is the inner box here: the shade may be larger, but may fall short by a pixel at
    // most.
    if (!inside(screen, m.shade))
      faults.push_back({m.path, "modal shade at " + boxText(m.shade) +
                                    " does not cover the screen " + boxText(screen)});
    if (m.shadeAlpha < kModalShade)
      faults.push_back({m.path, "modal shade opacity " + figure(m.shadeAlpha) + " under " +
                                    figure(kModalShade)});
  }
  // Straight-line distance: 20 px across and 15 down make 25, over the limit of 24.
  for (const MarkerSeen& m : view.markers)
    if (const float off = glm::distance(m.drawn, m.target); off > kMarkerReach)
      faults.push_back({m.path, "marker is " + figure(off) + " px from its target (at most " +
                                    figure(kMarkerReach) + ")"});
  return faults;
}

}  // namespace app::layout
