#pragma once
// Contrast of UI texts: the relative luminance and contrast ratio of two colours (the
// WCAG formulas), and what lies behind a point of a frame's 2D layer. The 3D view behind the
// UI can be any colour (every chapter has its own ground and sky), so a point the UI does not
// cover completely is judged against both black and white seen through what is drawn there.
#include <cstddef>
#include <glm/vec2.hpp>

#include "engine/math/Color.h"

namespace engine::render {

struct Frame;

// Relative luminance of an opaque colour (alpha ignored), 0 for black to 1 for white.
float luminance(const Color& c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
float contrastRatio(const Color& a, const Color& b);
// `top` blended over the opaque colour `below` by its alpha.
Color over(const Color& top, const Color& below);

// What shows behind a point, composited from the shapes (rectangles, discs and the pictures
// that cover their element, UiPictures.h) drawn before
// draw `index` that hold the point: `onDark` and `onLight` are the result over a black and
// over a white 3D view; they are equal when the shapes cover the point completely, or when
// the frame has no 3D view (its background colour is then behind them).
struct Backdrop {
  Color onDark, onLight;
  bool seeThrough() const;  // the 3D view still shows
};
Backdrop backdropAt(const Frame& frame, std::size_t index, glm::vec2 point);

// The lower of the text colour's contrast ratios against the backdrop's two cases.
float worstContrast(const Color& text, const Backdrop& backdrop);

}  // namespace engine::render
