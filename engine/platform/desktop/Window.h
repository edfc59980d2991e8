#pragma once
// A desktop window with an OpenGL ES 3.0 context (SDL2), its events handed to
// DesktopControls. One window per process.
#include <memory>
#include <string>

#include "engine/platform/DesktopControls.h"

namespace engine::platform {

class Window {
 public:
  // Opens a resizable window of `width` x `height` pixels titled `title`. On failure `ok()`
  // is false and `error()` says why (no display, no GL ES 3 context).
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // Whether a display can be reached at all (DISPLAY or WAYLAND_DISPLAY set).
  static bool displayPresent();

  // Hands the events that arrived to `controls`; false once the window was closed.
  bool pollEvents(DesktopControls& controls);
  // The drawable size in pixels now.
  int width() const;
  int height() const;
  // The drawable's pixels per inch on the display the window is on (the display's own word,
  // scaled to drawable pixels); 0 where the display does not tell.
  float pixelsPerInch() const;
  // Binds the window's framebuffer for drawing, and shows what was drawn.
  void bind();
  void present();

 private:
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
  bool ok_ = false;
  std::string error_;
};

}  // namespace engine::platform
