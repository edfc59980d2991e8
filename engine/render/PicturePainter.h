#pragma once
// A small RGBA canvas that UI pictures are painted on: anti-aliased shapes (rounded
// rectangles, circles, rings, capsules, polygons) filled with a colour or a vertical gradient
// and laid over what is painted already. Coverage comes from each shape's signed distance, so
// edges are smooth at one paint per pixel. Coordinates are canvas pixels, x to the right and
// y up from the bottom left corner; rows are kept bottom row first (as a texture wants them).
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/math/Color.h"

namespace engine::render {

// What a shape is filled with: `top` at the shape's top edge to `bottom` at its bottom edge
// (the same colour twice for a flat fill).
struct Ink {
  Color top, bottom;
  Ink(Color flat) : top(flat), bottom(flat) {}  // NOLINT: a flat colour is an ink
  Ink(Color top_, Color bottom_) : top(top_), bottom(bottom_) {}
};

// A grey of `value` (0 black .. 1 white) at `alpha`.
constexpr Color grey(float value, float alpha = 1) {
  return {value, value, value, alpha};
}

class PicturePainter {
 public:
  PicturePainter(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void roundRect(glm::vec2 min, glm::vec2 max, float radius, Ink ink);
  void circle(glm::vec2 centre, float radius, Ink ink);
  // An ellipse of radii `radii` around `centre`.
  void ellipse(glm::vec2 centre, glm::vec2 radii, Ink ink);
  // The band between `radius - width / 2` and `radius + width / 2`.
  void ring(glm::vec2 centre, float radius, float width, Ink ink);
  // A stroke of `width` from `a` to `b` with round ends.
  void capsule(glm::vec2 a, glm::vec2 b, float width, Ink ink);
  // A closed polygon (any winding; self-crossing ones fill by the even-odd rule).
  void polygon(const std::vector<glm::vec2>& points, Ink ink);
  // The outline of a rounded rectangle, `width` wide, inside its edge.
  void roundRectRim(glm::vec2 min, glm::vec2 max, float radius, float width, Ink ink);

  // The canvas as RGBA bytes, bottom row first; fully transparent pixels keep a mid grey so
  // that filtering at a picture's edge blends towards the element's own colour.
  std::vector<std::uint8_t> bytes() const;
  // One pixel (x right, y up) as painted.
  Color at(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + x]; }

 private:
  // Lays `ink` over the pixels of the box [lo, hi], each by its coverage: from `distance`,
  // the signed distance of the pixel's centre to the shape's edge (negative inside).
  template <typename Distance>
  void fill(glm::vec2 lo, glm::vec2 hi, const Ink& ink, Distance distance);

  int width_, height_;
  std::vector<Color> pixels_;  // straight (not premultiplied) colour, bottom row first
};

}  // namespace engine::render
