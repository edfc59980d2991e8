#pragma once
// The page's canvas: a WebGL 2 context (which runs the OpenGL ES 3.0 renderer as it is),
// drawn at the screen's own pixels (its CSS size times devicePixelRatio, followed on resize
// and orientation change), and the page's touches, mouse and keys handed to the same
// DesktopControls as a desktop window's: every finger its own touch, the left mouse button
// finger 0, the keys by their names. Touches and game keys are kept from the page, so it
// never scrolls, zooms or selects text while the game runs. The page being hidden (another
// tab, the phone locked) is told apart, so that the game can stop until it shows again.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine::platform {
class DesktopControls;
}

namespace engine::platform::web {

class Canvas {
 public:
  // Takes the canvas of the CSS selector (e.g. "#canvas"). On failure `ok()` is false and
  // `error()` says why (no page, no WebGL 2).
  explicit Canvas(const std::string& selector);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  // Hands the input that arrived since the last call to `controls`, and resizes the
  // drawing buffer when the canvas's size or pixel ratio changed.
  void pollEvents(DesktopControls& controls);
  // The drawing buffer's size in pixels.
  glm::ivec2 pixels() const;
  // The drawing buffer's pixels per inch: CSS takes 96 of its pixels for an inch, and the
  // buffer has devicePixelRatio pixels for each.
  float pixelsPerInch() const;
  // Makes the context current and binds the canvas for drawing.
  void bind();
  // Whether the page is hidden now.
  bool hidden() const;

 private:
  struct Page;
  std::unique_ptr<Page> page_;
  bool ok_ = false;
  std::string error_;
};

}  // namespace engine::platform::web
