// The browser build has no desktop window and no offscreen context of its own: the page
// draws on its canvas (engine/platform/web/Canvas.h). Commands that ask for a window or a
// picture say so and go on headless.
#include "engine/platform/desktop/OffscreenTarget.h"
#include "engine/platform/desktop/Window.h"

namespace engine::platform {

struct Window::Sdl {};
struct OffscreenTarget::Egl {};

bool Window::displayPresent() {
  return false;
}
Window::Window(const std::string&, int, int) {
  error_ = "the browser build draws on its page's canvas, not in a window";
}
Window::~Window() = default;
bool Window::pollEvents(DesktopControls&) {
  return false;
}
int Window::width() const {
  return 0;
}
int Window::height() const {
  return 0;
}
float Window::pixelsPerInch() const {
  return 0;
}
void Window::bind() {}
void Window::present() {}

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  error_ = "pictures are not drawn offscreen in the browser build";
}
OffscreenTarget::~OffscreenTarget() = default;
void OffscreenTarget::bind() {}
void OffscreenTarget::finish() {}
std::string OffscreenTarget::renderer() const {
  return "";
}

}  // namespace engine::platform
