/*
 * Paints the UI's pictures in code and packs them into one atlas. entries() lists each picture's
 * name, fitting data and paint function; table() lays those entries out in cells once, on first
 * use, and keeps the result for the life of the program. pictureFor(), pictureNames() and
 * solidShape() answer from that table without painting, while paintPictureAtlas() runs the paint
 * functions and copies their canvases to the places the table gave them. Within a painter the
 * order of calls matters, since later shapes cover earlier ones, and y grows upwards.
 */
#include "engine/render/UiPictures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <glm/trigonometric.hpp>
#include <unordered_map>

#include "engine/render/PicturePainter.h"

// Every picture is painted on a canvas of its own (a 120x120 cell, or 376x120 for a gun) in
// the grey values of hard-light (0.5: the element's colour). Cells are laid out left to
// right, 16 to a row of the atlas, with 4 transparent texels around each so that filtering
// and smaller mipmap levels never take a neighbour's texels.

namespace engine::render {
namespace {

// Wide pictures also use the margins between the cells they join, so two cells give 2 * 128 - 8 =
// 248 pixels. The painters' fixed coordinates depend on these sizes.
constexpr int kCell = 128, kMargin = 4, kSide = kCell - 2 * kMargin;
constexpr int kColumns = kPictureAtlasSize.x / kCell;

using glm::vec2;
using Paint = std::function<void(PicturePainter&)>;

// One row of the picture table. `cells` sets the width in the atlas, `round` and `covers` decide
// what solidShape() reports, and `paint` runs when the atlas is painted, not when the table is
// built.
struct Entry {
  std::string name;
  int cells = 1;  // wide, in cells
  PictureFit fit = PictureFit::Contain;
  float corner = 0, screenCorner = 0;
  bool round = false, covers = false;
  Paint paint;
};

// ---------------------------------------------------------------- shared pieces

// A stroke along the arc of `radius` around `centre` from angle `from` to `to` (degrees,
// counter-clockwise from +x).
void arc(PicturePainter& p, vec2 centre, float radius, float from, float to, float width, Ink ink) {
  // Uses about one straight piece per 8 degrees and at least two: a half circle gets 22. The
  // absolute value lets an arc also run clockwise. Consecutive pieces share an end point, so the
  // stroke has no gaps.
  const int steps = std::max(2, int(std::abs(to - from) / 8));
  vec2 last = centre + radius * vec2{std::cos(glm::radians(from)), std::sin(glm::radians(from))};
  for (int i = 1; i <= steps; ++i) {
    const float a = glm::radians(from + (to - from) * float(i) / float(steps));
    const vec2 next = centre + radius * vec2{std::cos(a), std::sin(a)};
    p.capsule(last, next, width, ink);
    last = next;
  }
}

// Alternates outer and inner corners, starting with a tip at the top. Five points give ten
// corners, 36 degrees apart.
std::vector<vec2> star(vec2 centre, float outer, float inner, int points = 5) {
  std::vector<vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float a = glm::radians(90.0f + 180.0f * float(i) / float(points));
    const float r = i % 2 ? inner : outer;
    out.push_back(centre + r * vec2{std::cos(a), std::sin(a)});
  }
  return out;
}

// Takes the points by value, so a caller can draw a shifted shadow and then the unshifted shape
// from the same list.
std::vector<vec2> moved(std::vector<vec2> points, vec2 by) {
  for (vec2& q : points) q += by;
  return points;
}

// Offsets and stroke width are shares of `s`, so the tick scales as a whole; both strokes meet at
// the same low point. At size 70 the strokes are 14 wide.
void check(PicturePainter& p, vec2 c, float s, Ink ink) {
  p.capsule(c + vec2{-0.42f, 0.02f} * s, c + vec2{-0.12f, -0.3f} * s, 0.2f * s, ink);
  p.capsule(c + vec2{-0.12f, -0.3f} * s, c + vec2{0.45f, 0.35f} * s, 0.2f * s, ink);
}

void cross(PicturePainter& p, vec2 c, float s, Ink ink) {
  p.capsule(c + vec2{-0.32f, -0.32f} * s, c + vec2{0.32f, 0.32f} * s, 0.2f * s, ink);
  p.capsule(c + vec2{-0.32f, 0.32f} * s, c + vec2{0.32f, -0.32f} * s, 0.2f * s, ink);
}

// ---------------------------------------------------------------- panels and buttons

// A panel: rounded, a little lighter at the top, with a light rim and a dark line inside it.
void panel(PicturePainter& p, float radius, float rim, bool accent) {
  const vec2 lo{0, 0}, hi{float(p.width()), float(p.height())};
  p.roundRect(lo, hi, radius, Ink{grey(0.56f), grey(0.47f)});
  p.roundRectRim(lo, hi, radius, rim, Ink{grey(0.8f, 0.9f), grey(0.68f, 0.9f)});
  // Insetting the box and the radius by the same amount keeps this line parallel to the rim around
  // the corners: radius 26 with a rim of 4 gives 22.
  p.roundRectRim(lo + rim, hi - rim, radius - rim, 2, grey(0.25f, 0.5f));
  // The strip's width and rounded ends lie within the 34 pixel corner given in entries(), so
  // nine-slicing lengthens it without widening it or distorting its ends.
  if (accent) p.roundRect(lo + vec2{rim + 4, 26}, {rim + 12, hi.y - 26}, 4, grey(0.85f));
}

// A button: a bevelled body over a darker lip, a gloss on its upper half and a dark rim.
void button(PicturePainter& p, float radius) {
  const vec2 hi{float(p.width()), float(p.height())};
  p.roundRect({0, 0}, hi, radius, grey(0.22f));
  // The body is inset 8 pixels at the bottom but 3 elsewhere, so the dark base shows as a thicker
  // lip below. Later insets take up to 8 off `radius`, which must therefore be larger than that.
  p.roundRect({3, 8}, hi - vec2{3, 3}, radius - 3, Ink{grey(0.56f), grey(0.42f)});
  p.roundRect({10, hi.y * 0.55f}, hi - vec2{10, 8}, radius - 8, grey(1, 0.18f));
}

// A round control: a translucent disc with a dark rim, its symbol drawn on it by `symbol`.
void roundControl(PicturePainter& p, const std::function<void(PicturePainter&, vec2)>& symbol) {
  // The centre is fixed at half of 120, so this suits pictures one cell wide. The symbol is
  // painted last, on top of the discs, and is told the centre so that its own offsets can be
  // relative.
  const vec2 c{60, 60};
  p.circle(c, 59, grey(0.18f));
  p.circle(c, 54, Ink{grey(0.47f), grey(0.38f)});
  p.ring(c, 50, 2, grey(0.9f, 0.35f));
  symbol(p, c);
}

// A bar: a capsule, glossy at the top when it is a fill, sunken when it is the track.
void bar(PicturePainter& p, bool track) {
  const vec2 hi{float(p.width()), float(p.height())};
  if (track) {
    // A radius of 60 is half the cell, so the picture is a full circle. With the corner of 58 set
    // in entries(), a middle of 4 pixels is left to stretch into a bar.
    p.roundRect({0, 0}, hi, 60, grey(0.5f));
    p.roundRectRim({0, 0}, hi, 60, 6, Ink{grey(0.25f, 0.8f), grey(0.62f, 0.8f)});
    return;
  }
  p.roundRect({0, 0}, hi, 60, Ink{grey(0.6f), grey(0.38f)});
  p.roundRect({14, hi.y * 0.56f}, hi - vec2{14, 12}, 30, grey(1, 0.3f));
  p.roundRectRim({0, 0}, hi, 60, 4, grey(0.22f, 0.7f));
}

void bubble(PicturePainter& p, bool left) {
  const float w = float(p.width()), h = float(p.height());
  // Mirrors the tail for a right-hand bubble: x 14 becomes 106 in a 120 pixel cell. The body is
  // symmetric and needs no mirroring.
  const auto x = [&](float v) { return left ? v : w - v; };
  // Painted before the body, which starts at y 16 and hides the tail's base at y 20. The tail
  // reaches 40 pixels in, inside the 42 pixel corner, so stretching the bubble leaves it alone.
  p.polygon({{x(14), 20}, {x(2), 0}, {x(40), 20}}, grey(0.5f));
  p.roundRect({0, 16}, {w, h}, 22, Ink{grey(0.55f), grey(0.48f)});
  p.roundRectRim({0, 16}, {w, h}, 22, 3, grey(0.75f, 0.7f));
}

void background(PicturePainter& p) {
  const vec2 hi{float(p.width()), float(p.height())};
  p.roundRect({0, 0}, hi, 0, Ink{grey(0.62f), grey(0.42f)});
  p.ellipse(hi * 0.5f, hi * 0.36f, grey(0.6f, 0.25f));
}

// ---------------------------------------------------------------- icons

void coin(PicturePainter& p) {
  const vec2 c{60, 60};
  p.circle(c + vec2{0, -3}, 56, grey(0.22f));
  p.circle(c, 56, Ink{grey(0.6f), grey(0.42f)});
  p.ring(c, 44, 4, grey(0.72f));
  // A dark copy of the star, shifted right and down, goes first so that the bright star above it
  // seems raised.
  p.polygon(moved(star(c, 30, 12), {2, -3}), grey(0.3f));
  p.polygon(star(c, 30, 12), Ink{grey(0.85f), grey(0.62f)});
}

void lock(PicturePainter& p) {
  arc(p, {60, 70}, 26, 0, 180, 13, grey(0.58f));
  // The arc ends at x 34 and 86, and these legs continue it down to y 58. The body's top is at 64,
  // so it covers their ends and no gap shows.
  p.capsule({34, 70}, {34, 58}, 13, grey(0.58f));
  p.capsule({86, 70}, {86, 58}, 13, grey(0.58f));
  p.roundRect({18, 6}, {102, 64}, 10, Ink{grey(0.6f), grey(0.42f)});
  p.roundRect({24, 50}, {96, 58}, 4, grey(1, 0.25f));
  p.circle({60, 40}, 9, grey(0.12f));
  p.polygon({{55, 38}, {65, 38}, {63, 20}, {57, 20}}, grey(0.12f));
}

void skull(PicturePainter& p) {
  p.circle({60, 68}, 44, Ink{grey(0.6f), grey(0.45f)});
  p.roundRect({34, 8}, {86, 44}, 10, grey(0.46f));
  p.ellipse({42, 62}, {12, 14}, grey(0.04f));
  p.ellipse({78, 62}, {12, 14}, grey(0.04f));
  p.polygon({{60, 50}, {53, 36}, {67, 36}}, grey(0.06f));
  for (float x : {44.0f, 56.0f, 68.0f}) p.roundRect({x, 10}, {x + 7, 26}, 2, grey(0.12f));
}

// A white symbol on a dark round backing, so that it reads on light and dark alike.
void backed(PicturePainter& p) {
  p.circle({60, 60}, 58, grey(0.06f, 0.5f));
}

void pause(PicturePainter& p) {
  backed(p);
  p.roundRect({36, 28}, {54, 92}, 5, grey(0.5f));
  p.roundRect({66, 28}, {84, 92}, 5, grey(0.5f));
}

void music(PicturePainter& p) {
  backed(p);
  p.ellipse({40, 34}, {13, 10}, grey(0.5f));
  p.ellipse({80, 42}, {13, 10}, grey(0.5f));
  p.capsule({51, 36}, {51, 92}, 7, grey(0.5f));
  p.capsule({91, 44}, {91, 100}, 7, grey(0.5f));
  p.polygon({{48, 84}, {94, 96}, {94, 108}, {48, 96}}, grey(0.5f));
}

void sound(PicturePainter& p) {
  backed(p);
  p.roundRect({22, 46}, {42, 74}, 3, grey(0.5f));
  p.polygon({{40, 46}, {62, 28}, {62, 92}, {40, 74}}, grey(0.5f));
  // Both waves share the centre of the speaker's mouth at x 62 and open to the right, 45 degrees
  // up and down.
  arc(p, {62, 60}, 16, -45, 45, 6, grey(0.5f));
  arc(p, {62, 60}, 30, -45, 45, 6, grey(0.5f));
}

void mark(PicturePainter& p, bool done) {
  const vec2 c{60, 60};
  p.circle(c, 58, grey(0.25f));
  p.circle(c, 53, Ink{grey(0.6f), grey(0.44f)});
  if (done)
    check(p, c, 70, grey(1));
  else
    cross(p, c, 70, grey(1));
}

void markerRing(PicturePainter& p) {
  const vec2 c{60, 60};
  // The dark ring is 16 wide and the bright one over it 9, so a dark border remains visible; the
  // dot below does the same with radii 10 and 7.
  p.ring(c, 44, 16, grey(0.05f, 0.5f));
  p.ring(c, 44, 9, grey(0.52f));
  p.circle(c, 10, grey(0.05f, 0.5f));
  p.circle(c, 7, grey(0.55f));
  for (vec2 d : {vec2{1, 0}, vec2{-1, 0}, vec2{0, 1}, vec2{0, -1}})
    p.capsule(c + d * 30.0f, c + d * 56.0f, 6, grey(0.55f));
}

// A marker for what is out of view: a thick ring round a dot, outlined dark so that it reads
// on any ground.
void badgeDisc(PicturePainter& p) {
  const vec2 c{60, 60};
  p.ring(c, 42, 24, grey(0.05f, 0.5f));
  p.ring(c, 42, 16, Ink{grey(0.62f), grey(0.46f)});
  p.circle(c, 16, grey(0.05f, 0.5f));
  p.circle(c, 12, grey(0.55f));
}

void arrowDown(PicturePainter& p) {
  const std::vector<vec2> shape{{44, 112}, {76, 112}, {76, 58}, {100, 58},
                                {60, 8},   {20, 58},  {44, 58}};
  // The dark copy sits 4 pixels lower, as a shadow. The tip at y 8 moves to 4, so a shift of more
  // than 8 would push it out of the picture.
  p.polygon(moved(shape, {0, -4}), grey(0.05f, 0.5f));
  p.polygon(shape, Ink{grey(0.6f), grey(0.45f)});
}

void scopeDot(PicturePainter& p) {
  p.circle({60, 60}, 58, grey(0.5f));
  p.circle({52, 70}, 20, grey(0.8f, 0.6f));
}

void scopeRing(PicturePainter& p) {
  p.ring({60, 60}, 58, 3, grey(0.5f));
}

void toggleCheck(PicturePainter& p) {
  p.roundRect({0, 0}, {120, 120}, 22, grey(0.22f));
  p.roundRect({5, 5}, {115, 115}, 18, Ink{grey(0.6f), grey(0.44f)});
  check(p, {60, 60}, 80, grey(1));
}

// ---------------------------------------------------------------- controls' symbols

void fireSymbol(PicturePainter& p, vec2 c) {
  const Ink ink = grey(0.06f);
  p.ring(c, 24, 7, ink);
  // The four ticks run from 14 to 38 pixels out, crossing the ring at 24 and leaving the centre
  // free for the dot.
  for (vec2 d : {vec2{1, 0}, vec2{-1, 0}, vec2{0, 1}, vec2{0, -1}})
    p.capsule(c + d * 14.0f, c + d * 38.0f, 6, ink);
  p.circle(c, 5, ink);
}

void zoomSymbol(PicturePainter& p, vec2 c) {
  const Ink ink = grey(0.06f);
  // The lens is moved up and left to make room for the handle, so that the whole symbol stays
  // centred on `c`. The plus sign uses the lens's centre, (-6, 6), not `c`.
  p.ring(c + vec2{-6, 6}, 22, 7, ink);
  p.capsule(c + vec2{10, -10}, c + vec2{30, -30}, 11, ink);
  p.capsule(c + vec2{-18, 6}, c + vec2{6, 6}, 5, ink);
  p.capsule(c + vec2{-6, -6}, c + vec2{-6, 18}, 5, ink);
}

void reloadSymbol(PicturePainter& p, vec2 c) {
  const Ink ink = grey(0.06f);
  arc(p, c, 26, 20, 300, 8, ink);
  // The arrowhead sits where the arc begins, at 20 degrees, and points down into the 80 degree gap
  // that the arc leaves. This angle must match the arc's first one.
  const vec2 tip = c + 26.0f * vec2{std::cos(glm::radians(20.0f)), std::sin(glm::radians(20.0f))};
  p.polygon({tip + vec2{-13, 2}, tip + vec2{13, 2}, tip + vec2{0, -14}}, ink);
}

void jumpSymbol(PicturePainter& p, vec2 c) {
  const Ink ink = grey(0.06f);
  // Two identical chevrons, the second 18 pixels lower, stand above a ground line.
  p.capsule(c + vec2{-24, 4}, c + vec2{0, 28}, 9, ink);
  p.capsule(c + vec2{24, 4}, c + vec2{0, 28}, 9, ink);
  p.capsule(c + vec2{-24, -14}, c + vec2{0, 10}, 9, ink);
  p.capsule(c + vec2{24, -14}, c + vec2{0, 10}, 9, ink);
  p.capsule(c + vec2{-22, -30}, c + vec2{22, -30}, 7, ink);
}

void grenadeSymbol(PicturePainter& p, vec2 c) {
  const Ink ink = grey(0.06f);
  p.ellipse(c + vec2{0, -8}, {20, 24}, ink);
  p.roundRect(c + vec2{-8, 14}, c + vec2{8, 24}, 2, ink);
  p.capsule(c + vec2{6, 24}, c + vec2{20, 6}, 5, ink);
  p.ring(c + vec2{-14, 26}, 7, 3, ink);
  p.capsule(c + vec2{-14, -8}, c + vec2{14, -8}, 3, grey(0.4f));
}

void weaponSymbol(PicturePainter& p, vec2 c) {
  const Ink ink = grey(0.06f);
  p.capsule(c + vec2{-26, 12}, c + vec2{18, 12}, 7, ink);
  p.polygon({c + vec2{14, 24}, c + vec2{32, 12}, c + vec2{14, 0}}, ink);
  // The lower arrow is the upper one turned half round about `c`: each offset has both signs
  // flipped, so a change to one arrow needs the same change in the other.
  p.capsule(c + vec2{-18, -12}, c + vec2{26, -12}, 7, ink);
  p.polygon({c + vec2{-14, 0}, c + vec2{-32, -12}, c + vec2{-14, -24}}, ink);
}

void joystick(PicturePainter& p) {
  const vec2 c{60, 60};
  p.circle(c, 59, grey(0.2f, 0.8f));
  p.circle(c, 55, Ink{grey(0.44f), grey(0.36f)});
  p.ring(c, 34, 3, grey(0.75f, 0.7f));
  for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // `side` is `d` turned a quarter, so one formula makes all four arrowheads. For 0 degrees the
    // tip is at (112, 60) and the base runs from (102, 68) to (102, 52).
    const vec2 d{std::cos(glm::radians(a)), std::sin(glm::radians(a))}, side{-d.y, d.x};
    p.polygon({c + d * 52.0f, c + d * 42.0f + side * 8.0f, c + d * 42.0f - side * 8.0f},
              grey(0.8f));
  }
  p.circle(c, 14, grey(0.6f, 0.8f));
}

// ---------------------------------------------------------------- people

enum class Headgear { Helmet, Cap, Beret, None };

// A head and shoulders: the colour is the skin, the clothes a dark shade of it, on a dark
// backing; `blank` leaves the face out (someone not yet met).
void portrait(PicturePainter& p, Headgear gear, bool beard, bool blank) {
  p.roundRect({0, 0}, {120, 120}, 16, grey(0.14f));
  p.roundRectRim({0, 0}, {120, 120}, 16, 3, grey(0.4f));
  // For a blank portrait the face, the neck and the cloth's first shade share one grey, so they
  // merge into a silhouette instead of reading as a person.
  const Color cloth = grey(blank ? 0.32f : 0.26f), skin = grey(blank ? 0.32f : 0.5f);
  p.roundRect({14, 3}, {106, 40}, 18, Ink{cloth, grey(0.2f)});
  p.roundRect({50, 34}, {70, 52}, 4, grey(blank ? 0.32f : 0.42f));
  p.ellipse({60, 66}, {22, 27}, skin);
  if (!blank) {
    p.ellipse({51, 68}, {3.5f, 3.5f}, grey(0.04f));
    p.ellipse({69, 68}, {3.5f, 3.5f}, grey(0.04f));
    p.capsule({46, 76}, {55, 77}, 3, grey(0.22f));
    p.capsule({65, 77}, {74, 76}, 3, grey(0.22f));
    p.capsule({54, 52}, {66, 52}, 3, grey(0.3f));
    // The beard is painted after the mouth and covers it, so the next line puts a small patch of
    // skin colour back as the lips.
    if (beard) p.polygon({{38, 64}, {82, 64}, {76, 44}, {60, 38}, {44, 44}}, grey(0.2f));
    if (beard) p.ellipse({60, 50}, {6, 3}, skin);
  }
  const Color gearInk = grey(blank ? 0.32f : 0.24f);
  // Headgear comes last because it has to cover the top of the head, which reaches y 93.
  switch (gear) {
    case Headgear::Helmet:
      p.ellipse({60, 82}, {28, 20}, Ink{grey(0.34f), gearInk});
      p.roundRect({30, 76}, {90, 82}, 3, grey(0.18f));
      break;
    case Headgear::Cap:
      p.roundRect({36, 82}, {84, 100}, 8, gearInk);
      p.polygon({{32, 84}, {88, 84}, {96, 78}, {30, 78}}, grey(0.1f));
      if (!blank) p.circle({60, 92}, 4, grey(0.9f));
      break;
    case Headgear::Beret:
      p.ellipse({58, 88}, {28, 12}, gearInk);
      break;
    case Headgear::None:
      p.ellipse({60, 88}, {22, 10}, grey(0.18f));
      break;
  }
}

// A soldier's bust in a skin's own colours. They are painted at half their value: over a
// white element a half-grey shows the colour itself.
void skinBust(PicturePainter& p, Color uniform, Color gear) {
  // In hard-light over white, a value up to 0.5 comes out doubled and anything above it comes out
  // white. Stored at half, 0.76 becomes 0.38 and shows as 0.76 again; at full value it would be
  // lost.
  const auto half = [](Color c) { return Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1}; };
  const Color face = half({0.85f, 0.7f, 0.55f, 1});
  // A dark round backing with a light rim keeps the bust clear of a button in its colours.
  p.circle({60, 60}, 59, grey(0.35f));
  p.circle({60, 60}, 56, grey(0.08f));
  p.roundRect({12, 0}, {108, 52}, 22, half(uniform));
  p.roundRect({52, 44}, {68, 60}, 4, face);
  p.ellipse({60, 76}, {22, 26}, face);
  // The helmet goes over the face, whose top at y 102 would otherwise show; the brim then
  // straightens its lower edge just above the eyes.
  p.ellipse({60, 92}, {27, 17}, half(gear));
  p.roundRect({33, 86}, {87, 92}, 3, half(gear));
  p.ellipse({51, 76}, {3, 3}, grey(0.03f));
  p.ellipse({69, 76}, {3, 3}, grey(0.03f));
  p.capsule({28, 44}, {92, 14}, 6, half(gear));
}

// ---------------------------------------------------------------- guns

enum class Sight { Iron, Dot, Scope, LongScope };
enum class Magazine { Curved, Straight, Drum, None };

// What varies from gun to gun. The defaults describe the level 0 assault rifle, so assault() and
// sniper() set just their differences. Positions are in pixels of a canvas 376 wide, which
// `barrelEnd` and any suppressor beyond it must not pass.
struct Gun {
  float stock = 90;       // length behind the grip (0: none)
  float barrelEnd = 350;  // x of the muzzle
  Sight sight = Sight::Iron;
  Magazine magazine = Magazine::Curved;
  bool suppressor = false, bipod = false, foregrip = false, thumbhole = false;
};

// A gun's side view, muzzle to the right: the body in the element's colour, details darker.
void gun(PicturePainter& p, const Gun& g) {
  const Ink body{grey(0.56f), grey(0.44f)}, dark = grey(0.3f), darker = grey(0.2f);
  // `grip` is the origin for nearly everything below: the receiver, magazine and sight are placed
  // from it, so a gun without a stock moves left as a whole. The muzzle is the exception, being
  // given as an absolute x.
  const float grip = g.stock > 0 ? 120 : 40;
  // Stock.
  if (g.stock > 0) {
    // The stock grows leftwards from the grip, so a length of 90 starts at x 30; lengths above 120
    // would leave the canvas.
    const float back = grip - g.stock;
    p.polygon({{back, 36}, {back, 80}, {back + 12, 84}, {grip, 78}, {grip, 56}, {back + 30, 44}},
              body);
    if (g.thumbhole) p.ellipse({back + 40, 62}, {12, 6}, grey(0.12f));
    p.roundRect({back, 36}, {back + 6, 82}, 2, dark);
  }
  // Receiver, handguard, barrel.
  const float receiverEnd = grip + 110;
  p.roundRect({grip - 6, 54}, {receiverEnd, 84}, 5, body);
  p.roundRect({grip + 20, 66}, {grip + 58, 72}, 2, darker);  // ejection port
  // The handguard is at most 80 long and leaves at least 40 pixels of barrel. A barrel ending at
  // 350 gives min(310, 310) = 310; one ending at 300 gives 260.
  const float guardEnd = std::min(g.barrelEnd - 40, receiverEnd + 80);
  p.roundRect({receiverEnd - 2, 58}, {guardEnd, 80}, 4, dark);
  // Vent slots are 7 wide with 7 between them and stop short of the guard's end. With the guard
  // ending at 310 there are five, from x 238 to 294; with 260 there is one.
  for (float x = receiverEnd + 8; x < guardEnd - 8; x += 14)
    p.roundRect({x, 64}, {x + 7, 74}, 2, darker);
  p.roundRect({guardEnd - 2, 64}, {g.barrelEnd, 72}, 2, body);
  p.roundRect({g.barrelEnd - 18, 61}, {g.barrelEnd, 75}, 2, dark);  // muzzle
  // Starts 6 pixels before the muzzle to hide the joint and reaches 20 past it, so a suppressed
  // gun needs a `barrelEnd` of at most 356.
  if (g.suppressor) p.roundRect({g.barrelEnd - 6, 58}, {g.barrelEnd + 20, 78}, 6, body);
  // Grip and trigger guard.
  p.polygon({{grip + 4, 56}, {grip + 24, 56}, {grip + 16, 18}, {grip - 4, 22}}, body);
  p.capsule({grip + 28, 56}, {grip + 30, 42}, 4, dark);
  p.capsule({grip + 30, 42}, {grip + 46, 42}, 4, dark);
  // Magazine.
  const float mag = grip + 62;
  switch (g.magazine) {
    case Magazine::Curved:
      p.polygon({{mag, 56}, {mag + 22, 56}, {mag + 34, 14}, {mag + 12, 10}}, body);
      break;
    case Magazine::Straight:
      p.roundRect({mag, 20}, {mag + 20, 56}, 3, body);
      break;
    case Magazine::Drum:
      // The drum's top, at y 58, overlaps the receiver's lower edge at 54, so the two join without
      // a gap.
      p.circle({mag + 14, 36}, 22, body);
      p.circle({mag + 14, 36}, 8, dark);
      break;
    case Magazine::None:
      break;
  }
  if (g.foregrip) p.roundRect({receiverEnd + 24, 30}, {receiverEnd + 38, 58}, 4, body);
  if (g.bipod) {
    p.capsule({guardEnd - 10, 60}, {guardEnd + 10, 12}, 5, dark);
    p.capsule({guardEnd - 10, 60}, {guardEnd - 30, 12}, 5, dark);
  }
  // Sight.
  switch (g.sight) {
    case Sight::Iron:
      p.roundRect({grip + 10, 84}, {grip + 80, 92}, 2, dark);
      p.polygon({{guardEnd - 12, 80}, {guardEnd - 4, 80}, {guardEnd - 6, 94}, {guardEnd - 10, 94}},
                dark);
      break;
    case Sight::Dot:
      p.roundRect({grip + 30, 84}, {grip + 72, 104}, 5, dark);
      p.circle({grip + 68, 94}, 5, grey(0.12f));
      break;
    case Sight::Scope:
    case Sight::LongScope: {
      // Both scopes share one drawing: the mounts and end pieces are placed from the two ends, and
      // the tube between them takes up the extra 40 pixels.
      const float length = g.sight == Sight::LongScope ? 150.0f : 110.0f;
      const float from = grip + 6;
      p.roundRect({from + 24, 84}, {from + 34, 94}, 2, dark);
      p.roundRect({from + length - 34, 84}, {from + length - 24, 94}, 2, dark);
      p.roundRect({from + 14, 92}, {from + length - 14, 106}, 6, body);
      p.roundRect({from, 89}, {from + 22, 110}, 5, body);
      p.roundRect({from + length - 22, 88}, {from + length, 112}, 5, body);
      p.roundRect({from + length - 6, 91}, {from + length, 109}, 2, grey(0.12f));
      break;
    }
  }
}

// Each level is a separate look built from the defaults; unlike in sniper(), nothing carries over
// from the level before.
Gun assault(int level) {
  Gun g;
  switch (level) {
    case 0:
      break;
    case 1:
      g.sight = Sight::Dot;
      break;
    case 2:
      g.sight = Sight::Dot;
      g.barrelEnd = 366;
      g.foregrip = true;
      break;
    case 3:
      g.sight = Sight::Scope;
      g.magazine = Magazine::Straight;
      g.foregrip = true;
      break;
    case 4:
      g.sight = Sight::Scope;
      g.magazine = Magazine::Drum;
      // Shorter than the default to make room for the suppressor, which then ends at 366.
      g.barrelEnd = 346;
      g.suppressor = true;
      break;
    case 5:
      g.stock = 70;
      g.sight = Sight::Dot;
      g.magazine = Magazine::Straight;
      break;
    case 6:
      g.sight = Sight::Scope;
      g.bipod = true;
      g.barrelEnd = 366;
      break;
    // In entries() this is reached by level 7, the short gun: its stock is 50 long and its barrel
    // ends at 300.
    default:
      g.stock = 50;
      g.barrelEnd = 300;
      g.magazine = Magazine::Straight;
      break;
  }
  return g;
}

Gun sniper(int level) {
  Gun g;
  g.barrelEnd = 372;
  g.magazine = Magazine::Straight;
  // The tests use >=, so upgrades add up: level 3 keeps the long scope, thumbhole stock and bipod
  // of the lower levels and gains the suppressor.
  g.sight = level >= 2 ? Sight::LongScope : Sight::Scope;
  g.thumbhole = level >= 1;
  g.bipod = level >= 1;
  g.suppressor = level >= 3;
  // The suppressor adds 20 pixels: from 372 it would reach 392, past the 376 wide canvas, while
  // from 350 it ends at 370.
  if (level >= 3) g.barrelEnd = 350;
  if (level >= 4) g.magazine = Magazine::None;
  return g;
}

// A pistol, on a cell two thirds of a rifle's width so that it is drawn as large.
void pistol(PicturePainter& p, int level) {
  const Ink body{grey(0.56f), grey(0.44f)}, dark = grey(0.3f);
  // Leaves room on both sides of the slide in a canvas 248 wide: the suppressor of level 1 reaches
  // x 242, and the folding stock of level 2 starts at x 12.
  const float x = 76;
  p.roundRect({x, 60}, {x + 130, 92}, 6, body);  // slide
  for (float s = x + 10; s < x + 40; s += 8) p.roundRect({s, 66}, {s + 4, 88}, 1, dark);
  p.polygon({{x + 6, 62}, {x + 42, 62}, {x + 30, 8}, {x - 6, 12}}, body);  // grip
  p.capsule({x + 46, 62}, {x + 48, 46}, 4, dark);
  p.capsule({x + 48, 46}, {x + 66, 46}, 4, dark);
  if (level == 1) p.roundRect({x + 128, 64}, {x + 166, 88}, 8, body);  // suppressor
  if (level == 2) {
    p.roundRect({x + 56, 20}, {x + 72, 62}, 3, body);  // magazine ahead of the trigger
    p.roundRect({x - 60, 66}, {x, 72}, 3, dark);       // folding stock
    p.roundRect({x - 64, 50}, {x - 56, 72}, 3, dark);
  }
  p.roundRect({x + 118, 92}, {x + 124, 98}, 1, dark);
  p.roundRect({x + 4, 92}, {x + 12, 98}, 1, dark);
}

// ---------------------------------------------------------------- the table

std::vector<Entry> entries() {
  // The order of the entries decides where the pictures land in the atlas, so inserting one moves
  // those after it. Names must be unique, because the table and the painting loop find a picture
  // by its name.
  std::vector<Entry> e;
  auto nine = [&](std::string name, float corner, float screen, Paint paint) {
    e.push_back(
        {std::move(name), 1, PictureFit::NineSlice, corner, screen, false, true, std::move(paint)});
  };
  auto round = [&](std::string name, bool covers, Paint paint) {
    e.push_back({std::move(name), 1, PictureFit::Stretch, 0, 0, true, covers, std::move(paint)});
  };
  auto icon = [&](std::string name, Paint paint) {
    e.push_back({std::move(name), 1, PictureFit::Contain, 0, 0, false, false, std::move(paint)});
  };
  for (const char* name :
       {"panel", "panel_cash", "panel_counter", "panel_dialog", "panel_consent", "chat_panel"})
    nine(name, 34, 22, [](PicturePainter& p) { panel(p, 26, 4, false); });
  nine("panel_objective", 34, 20, [](PicturePainter& p) { panel(p, 26, 4, true); });
  for (const char* name : {"panel_badge", "panel_stage", "panel_portrait"})
    nine(name, 34, 20, [](PicturePainter& p) { panel(p, 22, 7, false); });
  nine("toggle", 34, 18, [](PicturePainter& p) { panel(p, 24, 3, false); });
  for (const char* name : {"button", "button_small", "button_green", "button_grey"})
    nine(name, 36, 20, [](PicturePainter& p) { button(p, 26); });
  nine("button_level", 36, 22, [](PicturePainter& p) { button(p, 30); });
  nine("level_button", 36, 22, [](PicturePainter& p) { button(p, 24); });
  nine("highlight_ring", 40, 29, [](PicturePainter& p) {
    p.roundRectRim({0, 0}, {120, 120}, 36, 12, grey(0.5f, 0.35f));
    p.roundRectRim({3, 3}, {117, 117}, 33, 6, grey(0.6f));
  });
  // Changes the entry just added, so it must directly follow that call. The ring is hollow, and
  // with `covers` left true solidShape() would report it as a filled rectangle.
  e.back().covers = false;
  for (const char* name : {"bar_back", "slider_zoom"})
    nine(name, 58, 1000, [](PicturePainter& p) { bar(p, true); });
  for (const char* name : {"bar_fill", "bar_health", "bar_enemy"})
    nine(name, 58, 1000, [](PicturePainter& p) { bar(p, false); });
  for (const char* name : {"bubble_left", "chat_bubble_left"})
    nine(name, 42, 26, [](PicturePainter& p) { bubble(p, true); });
  for (const char* name : {"bubble_right", "chat_bubble_right"})
    nine(name, 42, 26, [](PicturePainter& p) { bubble(p, false); });
  nine("scope_line", 8, 2, [](PicturePainter& p) {
    p.roundRect({0, 0}, {120, 120}, 6, grey(0.5f));
    p.roundRectRim({0, 0}, {120, 120}, 6, 3, grey(0.3f));
  });
  // Added without a helper because neither fits: a background is stretched like the round
  // pictures, but it covers its whole rectangle.
  for (const char* name : {"consent_background", "loading_background"})
    e.push_back({name, 1, PictureFit::Stretch, 0, 0, false, true, background});

  // Not marked as covering, so solidShape() reports a ring here, whereas the fire button and its
  // neighbours below are reported as filled discs.
  round("joystick", false, joystick);
  round("button_fire", true, [](PicturePainter& p) { roundControl(p, fireSymbol); });
  round("button_zoom", true, [](PicturePainter& p) { roundControl(p, zoomSymbol); });
  round("button_reload", true, [](PicturePainter& p) { roundControl(p, reloadSymbol); });
  round("button_jump", true, [](PicturePainter& p) { roundControl(p, jumpSymbol); });
  round("button_grenade", true, [](PicturePainter& p) { roundControl(p, grenadeSymbol); });
  round("button_weapon", true, [](PicturePainter& p) { roundControl(p, weaponSymbol); });
  round("coin_circle", true, coin);
  round("marker_offscreen", false, badgeDisc);
  round("marker_enemy", false, markerRing);
  round("scope_dot", false, scopeDot);
  round("scope_ring", false, scopeRing);

  // The same painter as "coin_circle", but kept in proportion by the Contain fit and not treated
  // as round. Each name gets a cell of its own.
  icon("icon_coin", coin);
  icon("icon_lock", lock);
  icon("icon_enemy", skull);
  icon("icon_pause", pause);
  icon("icon_music", music);
  icon("icon_sound", sound);
  icon("mark_done", [](PicturePainter& p) { mark(p, true); });
  icon("mark_cross", [](PicturePainter& p) { mark(p, false); });
  icon("marker_arrow", arrowDown);
  icon("toggle_check", toggleCheck);
  // Has the same outer frame as "toggle_check", so changing between them does not move the edge.
  // The gradient is reversed, darker at the top, which makes the empty box look sunken.
  icon("toggle_box", [](PicturePainter& p) {
    p.roundRect({0, 0}, {120, 120}, 22, grey(0.22f));
    p.roundRect({6, 6}, {114, 114}, 18, Ink{grey(0.4f), grey(0.5f)});
  });
  icon("portrait", [](PicturePainter& p) { portrait(p, Headgear::Helmet, false, false); });
  icon("portrait_blank", [](PicturePainter& p) { portrait(p, Headgear::None, false, true); });
  icon("portrait_sergeant", [](PicturePainter& p) { portrait(p, Headgear::Helmet, false, false); });
  icon("portrait_commander", [](PicturePainter& p) { portrait(p, Headgear::Cap, false, false); });
  icon("portrait_command", [](PicturePainter& p) { portrait(p, Headgear::Cap, false, false); });
  icon("portrait_hunter", [](PicturePainter& p) { portrait(p, Headgear::Beret, true, false); });
  icon("skin_recruit", [](PicturePainter& p) {
    skinBust(p, {0.37f, 0.43f, 0.29f, 1}, {0.25f, 0.29f, 0.19f, 1});
  });
  icon("skin_desert_fox", [](PicturePainter& p) {
    skinBust(p, {0.76f, 0.63f, 0.4f, 1}, {0.55f, 0.42f, 0.26f, 1});
  });
  icon("skin_arctic", [](PicturePainter& p) {
    skinBust(p, {0.9f, 0.93f, 0.95f, 1}, {0.6f, 0.66f, 0.72f, 1});
  });
  icon("skin_night_ops", [](PicturePainter& p) {
    skinBust(p, {0.16f, 0.18f, 0.21f, 1}, {0.08f, 0.09f, 0.1f, 1});
  });

  auto gunIcon = [&](std::string name, Paint paint, int cells = 3) {
    e.push_back(
        {std::move(name), cells, PictureFit::Contain, 0, 0, false, false, std::move(paint)});
  };
  // The lambda must copy `level`: it runs when the atlas is painted, long after this loop's
  // variable is gone.
  for (int level = 0; level < 8; ++level)
    gunIcon("gun_assault_" + std::to_string(level),
            [level](PicturePainter& p) { gun(p, assault(level)); });
  for (int level = 0; level < 5; ++level)
    gunIcon("gun_sniper_" + std::to_string(level),
            [level](PicturePainter& p) { gun(p, sniper(level)); });
  for (int level = 0; level < 3; ++level)
    gunIcon(
        "gun_pistol_" + std::to_string(level), [level](PicturePainter& p) { pistol(p, level); }, 2);
  return e;
}

// The finished layout: `names` keeps the atlas order, which the unordered map does not, and
// `entries` keeps the paint functions for paintPictureAtlas().
struct Table {
  std::vector<Entry> entries;
  std::vector<std::string> names;
  std::unordered_map<std::string, Picture> pictures;
};

const Table& table() {
  // A static local is built on the first call, once even if several threads arrive together. It is
  // not changed afterwards, so pointers and references into it stay valid.
  static const Table t = [] {
    Table out;
    out.entries = entries();
    int column = 0, row = 0;
    for (const Entry& e : out.entries) {
      // A picture may not be split over two rows. In a row of 16 cells, a three-cell gun at column
      // 15 would need 18, so it starts the next row and the last cell stays empty.
      if (column + e.cells > kColumns) {
        column = 0;
        ++row;
      }
      Picture pic;
      // The margin moves the picture inside its cells: column 2 of row 1 gives 2 * 128 + 4 = 260
      // and 128 + 4 = 132.
      pic.origin = {column * kCell + kMargin, row * kCell + kMargin};
      pic.size = {e.cells * kCell - 2 * kMargin, kSide};
      pic.fit = e.fit;
      pic.corner = e.corner;
      pic.screenCorner = e.screenCorner;
      pic.round = e.round;
      pic.covers = e.covers;
      out.pictures.emplace(e.name, pic);
      out.names.push_back(e.name);
      column += e.cells;
    }
    // `row` is the index of the last row used, so the height needed is one row more than it.
    assert((row + 1) * kCell <= kPictureAtlasSize.y && "the pictures outgrew the atlas");
    return out;
  }();
  return t;
}

}  // namespace

// Returns null for an unknown name. The pointer leads into the static table, so callers may keep
// it but do not own it.
const Picture* pictureFor(const std::string& sprite) {
  const auto& pictures = table().pictures;
  const auto it = pictures.find(sprite);
  return it == pictures.end() ? nullptr : &it->second;
}

const std::vector<std::string>& pictureNames() {
  return table().names;
}

// Gives the plain shape that stands for a picture: "button_fire" is a disc, "panel" a rectangle
// and "joystick" a ring. Pictures that are neither round nor covering, such as "icon_lock", stay
// sprites, as do unknown names.
Shape2D solidShape(const UiDraw& d) {
  if (d.shape != Shape2D::Sprite) return d.shape;
  const Picture* picture = pictureFor(d.sprite);
  if (!picture) return Shape2D::Sprite;
  if (picture->covers) return picture->round ? Shape2D::Disc : Shape2D::Rect;
  return picture->round ? Shape2D::Ring : Shape2D::Sprite;
}

std::vector<std::uint8_t> paintPictureAtlas() {
  const Table& t = table();
  const auto width = std::size_t(kPictureAtlasSize.x);
  // Starts with every byte zero, and the loop below raises just the colour channels, so the gaps
  // keep an alpha of 0.
  std::vector<std::uint8_t> atlas(width * std::size_t(kPictureAtlasSize.y) * 4, 0);
  // The gaps between pictures: transparent mid grey, like a picture's own clear texels.
  for (std::size_t i = 0; i < atlas.size(); i += 4) atlas[i] = atlas[i + 1] = atlas[i + 2] = 128;
  for (const Entry& e : t.entries) {
    // Looks the place up by name; at() throws if the name is missing, but table() filled the map
    // from these same entries.
    const Picture& pic = t.pictures.at(e.name);
    PicturePainter painter(pic.size.x, pic.size.y);
    e.paint(painter);
    const std::vector<std::uint8_t> bytes = painter.bytes();
    // Copies row by row because a row is pic.size.x texels long on the canvas but `width` in the
    // atlas. Row 0 of a picture at (4, 4) starts at byte (4 * width + 4) * 4.
    for (int y = 0; y < pic.size.y; ++y)
      std::copy_n(bytes.begin() + std::ptrdiff_t(y) * pic.size.x * 4, pic.size.x * 4,
                  atlas.begin() +
                      std::ptrdiff_t(
                          (std::size_t(pic.origin.y + y) * width + std::size_t(pic.origin.x)) * 4));
  }
  return atlas;
}

}  // namespace engine::render
