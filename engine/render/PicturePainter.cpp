/*
 * Paints shapes on a float RGBA canvas by turning each shape into a signed distance function and a
 * bounding box. Every shape method ends in the same fill loop, which works out coverage and
 * gradient per pixel and blends the ink over what is there. Paint order therefore matters: later
 * shapes cover earlier ones. The canvas is converted to bytes only on request, and painting can go
 * on afterwards.
 */
#include "engine/render/PicturePainter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine::render {

// Both sizes must be positive. The starting grey has alpha 0, so it carries no weight in the first
// blend.
PicturePainter::PicturePainter(int width, int height)
    : width_(width),
      height_(height),
      pixels_(std::size_t(width) * std::size_t(height), Color{0.5f, 0.5f, 0.5f, 0}) {
  assert(width > 0 && height > 0);
}

template <typename Distance>
void PicturePainter::fill(glm::vec2 lo, glm::vec2 hi, const Ink& ink, Distance distance) {
  // The box grows by at least a pixel for the soft edge and is clipped to the canvas: lo.x 10 and
  // hi.x 20 visit columns 9 to 21. A shape wholly outside gives an empty loop.
  const int x0 = std::max(0, int(std::floor(lo.x - 1))), x1 = std::min(width_, int(hi.x + 2));
  const int y0 = std::max(0, int(std::floor(lo.y - 1))), y1 = std::min(height_, int(hi.y + 2));
  // The minimum keeps a shape of no height from dividing by zero below.
  const float span = std::max(hi.y - lo.y, 1e-3f);
  for (int y = y0; y < y1; ++y) {
    const float py = float(y) + 0.5f;
    const float t = std::clamp((py - lo.y) / span, 0.0f, 1.0f);
    const Color c{ink.bottom.r + (ink.top.r - ink.bottom.r) * t,
                  ink.bottom.g + (ink.top.g - ink.bottom.g) * t,
                  ink.bottom.b + (ink.top.b - ink.bottom.b) * t,
                  ink.bottom.a + (ink.top.a - ink.bottom.a) * t};
    for (int x = x0; x < x1; ++x) {
      // Coverage falls from 1 to 0 over one pixel across the edge: distance -0.5 gives 1, 0 gives
      // 0.5, and 0.5 gives 0.
      const float cover = std::clamp(0.5f - distance(glm::vec2{float(x) + 0.5f, py}), 0.0f, 1.0f);
      const float a = c.a * cover;
      // Skipping here also keeps `out` above zero for the division in `mix`.
      if (a <= 0) continue;
      Color& p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
      // Colours are not premultiplied, so the blend is divided by the resulting alpha. Ink at 0.5
      // over paint at 0.5 gives 0.75, with the ink weighing two thirds.
      const float out = a + p.a * (1 - a);
      const auto mix = [&](float top, float below) {
        return (top * a + below * p.a * (1 - a)) / out;
      };
      p = {mix(c.r, p.r), mix(c.g, p.g), mix(c.b, p.b), out};
    }
  }
}

void PicturePainter::roundRect(glm::vec2 min, glm::vec2 max, float radius, Ink ink) {
  const glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  // Too large a radius is cut to half the shorter side: a 40x20 box asked for 50 gets 10, a pill
  // shape.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  fill(min, max, ink, [&](glm::vec2 p) {
    // Taking the absolute value folds the four corners into one. In the centre of a 40x20 box with
    // radius 4, q is (-16, -6) and the result -10, the distance to the nearest side.
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, glm::vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  });
}

void PicturePainter::roundRectRim(glm::vec2 min, glm::vec2 max, float radius, float width,
                                  Ink ink) {
  const glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  fill(min, max, ink, [&](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    const float d =
        glm::length(glm::max(q, glm::vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    // Intersects the shape with the outside of its inset copy. For width 3, a depth of 1 gives -1
    // (painted) and a depth of 5 gives 2 (left out).
    return std::max(d, -d - width);
  });
}

void PicturePainter::circle(glm::vec2 centre, float radius, Ink ink) {
  fill(centre - radius, centre + radius, ink,
       [&](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

void PicturePainter::ellipse(glm::vec2 centre, glm::vec2 radii, Ink ink) {
  // The distance in the circle the ellipse is squeezed from, scaled back by the shorter
  // radius: close enough at the edge for smooth coverage.
  const float k = std::min(radii.x, radii.y);
  // Both radii must be non-zero.
  fill(centre - radii, centre + radii, ink,
       [&](glm::vec2 p) { return (glm::length((p - centre) / radii) - 1) * k; });
}

void PicturePainter::ring(glm::vec2 centre, float radius, float width, Ink ink) {
  const float outer = radius + width / 2;
  fill(centre - outer, centre + outer, ink,
       [&](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - width / 2; });
}

namespace {

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len = glm::dot(ab, ab);
  // Clamping to the segment's ends is what rounds a capsule's caps. When `a` equals `b` the length
  // is zero and t stays 0, so the capsule becomes a disc.
  const float t = len > 0 ? std::clamp(glm::dot(p - a, ab) / len, 0.0f, 1.0f) : 0;
  return glm::length(p - a - ab * t);
}

}  // namespace

void PicturePainter::capsule(glm::vec2 a, glm::vec2 b, float width, Ink ink) {
  const float r = width / 2;
  fill(glm::min(a, b) - r, glm::max(a, b) + r, ink,
       [&](glm::vec2 p) { return segmentDistance(p, a, b) - r; });
}

void PicturePainter::polygon(const std::vector<glm::vec2>& points, Ink ink) {
  if (points.size() < 3) return;
  glm::vec2 lo = points[0], hi = points[0];
  for (const glm::vec2& q : points) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  fill(lo, hi, ink, [&](glm::vec2 p) {
    float d = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const glm::vec2 a = points[j], b = points[i];
      d = std::min(d, segmentDistance(p, a, b));
      // Counts edges crossed by a ray towards +x. The strict comparison on both ends counts a
      // shared corner once and skips level edges, so the division never meets zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
        inside = !inside;
    }
    return inside ? -d : d;
  });
}

std::vector<std::uint8_t> PicturePainter::bytes() const {
  std::vector<std::uint8_t> out(pixels_.size() * 4);
  const auto byte = [](float v) {
    // Clamps before rounding to stay within a byte; 0.5 becomes 128, matching the grey used for
    // clear pixels.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const Color& p = pixels_[i];
    const bool clear = p.a <= 0;
    out[i * 4 + 0] = clear ? 128 : byte(p.r);
    out[i * 4 + 1] = clear ? 128 : byte(p.g);
    out[i * 4 + 2] = clear ? 128 : byte(p.b);
    out[i * 4 + 3] = byte(p.a);
  }
  return out;
}

}  // namespace engine::render
