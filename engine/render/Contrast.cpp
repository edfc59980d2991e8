/*
 * Measures how readable a text colour is over what a frame has drawn beneath it. backdropAt()
 * composites the earlier shapes at a point over a black and a white start, and worstContrast()
 * takes the lower ratio of the two results.
 */
#include "engine/render/Contrast.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Frame.h"
#include "engine/render/UiPictures.h"

namespace engine::render {
namespace {

// Undoes the sRGB transfer curve, because luminance weights apply to linear light.
float channel(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

bool holds(const UiDraw& d, glm::vec2 p) {
  if (p.x < d.min.x || p.y < d.min.y || p.x > d.min.x + d.size.x || p.y > d.min.y + d.size.y)
    return false;
  if (solidShape(d) != Shape2D::Disc) return true;
  const glm::vec2 half = d.size * 0.5f;
  if (half.x <= 0 || half.y <= 0) return false;
  // Scales the offset from the centre by the half size, so a non-square disc is tested as an
  // ellipse.
  const glm::vec2 q = (p - d.min - half) / half;
  return q.x * q.x + q.y * q.y <= 1;
}

}  // namespace

float luminance(const Color& c) {
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrastRatio(const Color& a, const Color& b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color over(const Color& top, const Color& below) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
          top.b * a + below.b * (1 - a), 1};
}

bool Backdrop::seeThrough() const {
  // The small tolerance absorbs rounding; a half-transparent cover leaves a difference of 0.5 per
  // channel, 1.5 in total.
  return std::abs(onDark.r - onLight.r) + std::abs(onDark.g - onLight.g) +
             std::abs(onDark.b - onLight.b) >
         0.003f;
}

Backdrop backdropAt(const Frame& frame, std::size_t index, glm::vec2 point) {
  // Without a 3D view the background is the frame's own colour.
  Backdrop b =
      frame.hasCamera ? Backdrop{Color::black(), Color::white()} : Backdrop{frame.sky, frame.sky};
  for (std::size_t i = 0; i < index && i < frame.ui.size(); ++i) {
    const UiDraw& d = frame.ui[i];
    const Shape2D solid = solidShape(d);
    if (solid != Shape2D::Rect && solid != Shape2D::Disc) continue;
    if (!holds(d, point)) continue;
    // Draw order matters: each shape blends over the result of those before it.
    b.onDark = over(d.color, b.onDark);
    b.onLight = over(d.color, b.onLight);
  }
  return b;
}

float worstContrast(const Color& text, const Backdrop& backdrop) {
  // Blending the text first makes translucent text count with the weaker contrast it really shows.
  const Color onDark = over(text, backdrop.onDark), onLight = over(text, backdrop.onLight);
  return std::min(contrastRatio(onDark, backdrop.onDark), contrastRatio(onLight, backdrop.onLight));
}

}  // namespace engine::render
