#pragma once
// How a UI text sits in its rectangle: the widths of the game's font (DejaVu Sans Bold, the
// face the renderer draws with), and the fitting rule every drawn text follows, so that a
// text never leaves its element: kept at its font size on one line when it fits, else broken
// into lines at spaces when the rectangle is tall enough, else made smaller (wrapping again
// at each size) until it fits. Plain functions of the text and the box; no display needed.
#include <string>
#include <vector>

namespace engine::render {

// The width in pixels of `text` (UTF-8) drawn at `fontSize` pixels (the height from the
// font's descent to its ascent). Characters outside Latin-1 count as "?".
float textWidth(const std::string& text, float fontSize);

// The height of one line of text at `fontSize`.
float lineHeight(float fontSize);

struct FittedText {
  float fontSize = 0;              // <= the size asked for
  std::vector<std::string> lines;  // top to bottom; empty for an empty text
};

// Fits `text` at `fontSize` into a box of `width` x `height` pixels (see above). A text
// that does not fit even at a tenth of its size comes back at that size, on one line.
FittedText fitText(const std::string& text, float fontSize, float width, float height);

}  // namespace engine::render
