// The layout rules on small plain views: each fault the check exists for, named with its
// element and figure, and a clean view without any.
#include <gtest/gtest.h>

#include <string>

#include "app/layout/LayoutChecks.h"
#include "engine/render/TextFit.h"

namespace {

using app::layout::checkLayout;
using app::layout::LayoutView;

// The base of each case: a 1920x1080 screen whose safe area covers all of it. A case then adds or
// changes just what its rule needs, so a fault can be traced to that case.
LayoutView screen() {
  LayoutView v;
  v.screen = {1920, 1080};
  v.safeArea = {{0, 0}, {1920, 1080}};
  return v;
}

// Makes a text of one line whose box is the element's own box, so the line fits until a case moves
// it. A box is a position followed by a size. Contrast, round control and cover keep their
// defaults unless the case sets them.
app::layout::TextSeen text(const std::string& path, const std::string& line, float font,
                           app::layout::Box element) {
  app::layout::TextSeen t;
  t.path = path;
  t.element = element;
  t.lines.push_back({line, element, font});
  return t;
}

app::layout::ControlSeen control(const std::string& path, app::layout::Box box,
                                 bool underModal = false, bool pressable = false) {
  app::layout::ControlSeen c;
  c.path = path;
  c.box = box;
  c.underModal = underModal;
  c.pressable = pressable;
  return c;
}

// One fault to provoke. The lambdas capture nothing, which lets them convert to the plain function
// pointer in build, so a case can act only on the view it is given. The path must match the
// fault's whole path, while what needs to be only a part of its message.
struct RuleCase {
  const char* name;
  void (*build)(LayoutView&);
  const char* path;  // the element named
  const char* what;  // a piece of the fault line
};

const RuleCase kCases[] = {
    {"a word wider than its circle",
     [](LayoutView& v) {
       v.texts.push_back(text("/Grenade", "GRENADE", 40, {{0, 0}, {84, 84}}));
     },
     "/Grenade", "px wide in an element 84"},
    {"a word across the rectangle of its round button",
     [](LayoutView& v) {
       // At 1280x720, fitted to the button's rectangle: as wide as the circle.
       v.screen = {1280, 720};
       v.safeArea = {{0, 0}, {1280, 720}};
       // The screen height over 1080, about 0.67 here. The float literal matters, as 720 / 1080 in
       // integers would give 0.
       v.uiScale = 720.0f / 1080;
       // Scales the font so that the word comes out 80 wide: if it measured 100 at size 20, the
       // font would be 80 * 20 / 100 = 16. That equals the circle's diameter, so the ends of the
       // line touch the circle at its middle height and the line's corners fall outside it.
       const float font = 80 * 20 / engine::render::textWidth("GRENADE", 20);
       auto t = text("/Controls/GrenadeButton", "GRENADE", font, {{953, 213}, {80, 80}});
       t.onRound = true;
       t.round = t.element;
       v.texts.push_back(t);
     },
     "/Controls/GrenadeButton",
     "% of the radius of its round control at 953,213 80.0x80.0, over 95.0 %"},
    {"a touch area drawn without a picture",
     [](LayoutView& v) {
       // An alpha of 0.063 is reported as 6.3 %, so even a faint shape counts. The clean view has
       // the same kind of area with alpha 0 and no box, which passes.
       v.touchAreas.push_back({"/Controls/LookPad", false, {{960, 0}, {960, 810}}, 0.063f});
     },
     "/Controls/LookPad",
     "touch area without a picture draws a shape at 960,0.0 960x810, alpha 6.3 %"},
    {"a line outside its element",
     [](LayoutView& v) {
       auto t = text("/Title", "OK", 20, {{0, 0}, {200, 40}});
       // The element ends at y 40 and the line now starts at 60, so it lies wholly outside.
       t.lines[0].box.min.y = 60;
       v.texts.push_back(t);
     },
     "/Title", "leaves its element"},
    {"a text too small to read",
     [](LayoutView& v) {
       v.texts.push_back(text("/Body", "Consent", 7, {{0, 0}, {900, 40}}));
     },
     "/Body", "px high, under 18"},
    {"a text that does not stand out",
     [](LayoutView& v) {
       auto t = text("/Sniper", "Sniper Level: 1", 30, {{0, 0}, {700, 50}});
       t.contrast = 1.6f;
       v.texts.push_back(t);
     },
     "/Sniper", "contrast 1.6:1"},
    {"two controls on each other",
     [](LayoutView& v) {
       v.controls.push_back(control("/Prev", {{0, 0}, {100, 100}}));
       // Spans x 50 to 350 and y 50 to 130, so it shares a 50 by 50 square with /Prev: 2500. The
       // pair gives one fault, under the control added first, with the other named in the message.
       v.controls.push_back(control("/Price", {{50, 50}, {300, 80}}));
     },
     "/Prev", "overlaps /Price by 2500"},
    {"a control under the notch",
     [](LayoutView& v) {
       // The safe area now starts at x 100, while the control spans 40 to 140 and so sticks out by
       // 60.
       v.safeArea = {{100, 0}, {1820, 1080}};
       v.controls.push_back(control("/Pause", {{40, 900}, {100, 100}}));
     },
     "/Pause", "leaves the safe area"},
    {"a control pressed through a modal panel",
     [](LayoutView& v) {
       // Both flags are needed for this fault: a control under a modal panel that cannot be
       // pressed is accepted in the clean view.
       v.controls.push_back(control("/Menu/Play", {{0, 0}, {100, 100}}, true, true));
     },
     "/Menu/Play", "through the modal panel"},
    {"a modal shade that leaves a band",
     [](LayoutView& v) {
       // The shade spans x 240 to 1680 and leaves 240 free on either side. Its opacity of 0.9 is
       // accepted, so the gap is the single fault.
       v.modals.push_back({"/Exit", {{240, 0}, {1440, 1080}}, 0.9f});
     },
     "/Exit", "does not cover the screen"},
    {"a see-through modal shade",
     [](LayoutView& v) {
       v.modals.push_back({"/Exit", {{0, 0}, {1920, 1080}}, 0.3f});
     },
     "/Exit", "opacity 0.3"},
    {"a picture drawn over a control",
     [](LayoutView& v) {
       auto next = control("/Shop/Next", {{0, 0}, {100, 100}});
       next.coveredBy = "/Shop/PricePanel";
       // The cover is handed over as a name and an area. No object called /Shop/PricePanel is in
       // the view, so the check has to report these fields as they are.
       next.coveredArea = 1000;
       v.controls.push_back(next);
     },
     "/Shop/Next", "covered by /Shop/PricePanel over 1000"},
    {"a text under a control",
     [](LayoutView& v) {
       auto t = text("/HUD/Timer", "91", 48, {{1580, 985}, {160, 70}});
       t.coveredBy = "/Controls/WeaponRight";
       t.coveredArea = 1300;
       v.texts.push_back(t);
     },
     "/HUD/Timer", "covered by /Controls/WeaponRight over 1300"},
    {"a marker beside its soldier",
     [](LayoutView& v) {
       // The two points differ only in x, 1000 against 850, which gives the 150 in the message.
       v.markers.push_back({"/Marker", {1000, 500}, {850, 500}});
     },
     "/Marker", "150 px from its target"},
};

TEST(LayoutRules, EachFaultIsNamedWithItsElementAndFigure) {
  for (const RuleCase& c : kCases) {
    LayoutView v = screen();
    c.build(v);
    const auto faults = checkLayout(v);
    // Exactly one fault also shows that the case trips no other rule by accident. It has to be an
    // ASSERT because faults[0] is read next; a failure here ends the test, and later cases do not
    // run.
    ASSERT_EQ(faults.size(), 1u) << c.name;
    EXPECT_EQ(faults[0].path, c.path) << c.name;
    EXPECT_NE(faults[0].what.find(c.what), std::string::npos) << c.name << ": " << faults[0].what;
  }
}

TEST(LayoutRules, AWellLaidOutScreenHasNoFault) {
  LayoutView v = screen();
  v.texts.push_back(text("/Fire", "FIRE", 40, {{1600, 200}, {140, 140}}));
  v.controls.push_back(control("/Fire", {{1600, 200}, {200, 200}}));
  // The same word as the round button's fault, in the square inside its circle.
  auto grenade = text("/Grenade", "GRENADE", 18, {{1519, 619}, {92, 92}});
  grenade.onRound = true;
  // The circle has its centre at 1565,665 and a radius of 65. The text's 92 square has the same
  // centre, and 130 divided by the root of 2 is about 92, so its corners lie on the circle.
  grenade.round = {{1500, 600}, {130, 130}};
  v.texts.push_back(grenade);
  v.touchAreas.push_back({"/LookPad", false, {}, 0});  // drawn with nothing seen
  v.touchAreas.push_back({"/FireButton", true, {{1300, 400}, {130, 130}}, 0.67f});  // round
  v.controls.push_back(control("/Jump", {{1650, 420}, {130, 130}}));  // touching: no overlap
  v.controls.push_back(control("/Behind", {{0, 0}, {10, 10}}, true, false));  // blocked
  v.modals.push_back({"/Pause", {{0, 0}, {1920, 1080}}, 0.9f});
  // Off by 10 and 15, about 18 px in all, which is still close enough.
  v.markers.push_back({"/Marker", {1000, 500}, {1010, 515}});
  EXPECT_TRUE(checkLayout(v).empty());
}

}  // namespace
