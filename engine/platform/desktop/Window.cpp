#include "engine/platform/desktop/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/platform/DesktopControls.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/StandardGamepad.h"

namespace engine::platform {

struct Window::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SDL_GameController* pad = nullptr;  // the first game controller plugged in
};

namespace {
// SDL's game controller read into the standard layout (axes -32768..32767 with y down, as
// the layout has them), then mapped as every front end maps a pad.
GamepadState readPad(SDL_GameController* pad) {
  StandardPad s;
  if (!pad || !SDL_GameControllerGetAttached(pad)) return gamepadState(s);
  auto axis = [pad](SDL_GameControllerAxis a) {
    return SDL_GameControllerGetAxis(pad, a) / 32767.0;
  };
  auto button = [&s, pad](StandardPad::Button to, SDL_GameControllerButton b) {
    s.pressed[to] = SDL_GameControllerGetButton(pad, b) == 1;
    s.value[to] = s.pressed[to] ? 1 : 0;
  };
  s.connected = true;
  s.axis = {axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY),
            axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY)};
  s.value[StandardPad::LeftTrigger] = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  s.value[StandardPad::RightTrigger] = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  button(StandardPad::A, SDL_CONTROLLER_BUTTON_A);
  button(StandardPad::B, SDL_CONTROLLER_BUTTON_B);
  button(StandardPad::X, SDL_CONTROLLER_BUTTON_X);
  button(StandardPad::Y, SDL_CONTROLLER_BUTTON_Y);
  button(StandardPad::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  button(StandardPad::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  button(StandardPad::Back, SDL_CONTROLLER_BUTTON_BACK);
  button(StandardPad::Start, SDL_CONTROLLER_BUTTON_START);
  button(StandardPad::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP);
  button(StandardPad::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  button(StandardPad::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  button(StandardPad::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  return gamepadState(s);
}

std::string keyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

bool Window::displayPresent() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

Window::Window(const std::string& title, int width, int height) : sdl_(std::make_unique<Sdl>()) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers only
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // GL ES through EGL on X11 too, as offscreen pictures do: a thread can then switch between
  // a window's context and an offscreen one.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  // Where no display answers, the video system may still come up with a driver that shows
  // nothing (offscreen, a console): a window there would run unseen, with no one to close it.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string driverName = driver ? driver : "";
  if (driverName != "x11" && driverName != "wayland") {
    error_ = "cannot open a window: no display answers (the only video driver is \"" + driverName +
             "\", which shows nothing)";
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Loaded once more than the windows need, so that the GL library (and the driver behind
  // it) stays for the process's life like SDL's video: unloading it would leave the
  // driver's allocations counted as lost.
  static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!glLoaded) {
    error_ = std::string("cannot load OpenGL ES: ") + SDL_GetError();
    return;
  }
  sdl_->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl_->window) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  sdl_->context = SDL_GL_CreateContext(sdl_->window);
  // Game controllers are optional: without the subsystem the window works as before.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    for (int i = 0; i < SDL_NumJoysticks() && !sdl_->pad; ++i)
      if (SDL_IsGameController(i)) sdl_->pad = SDL_GameControllerOpen(i);
    Sdl* sdl = sdl_.get();
    haptics::setRumble([sdl](float strength, double seconds) {
      if (!sdl->pad) return;
      const auto motor = static_cast<Uint16>(strength * 0xffff);
      SDL_GameControllerRumble(sdl->pad, motor, motor, static_cast<Uint32>(seconds * 1000));
    });
  }
  if (!sdl_->context) {
    error_ = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    return;
  }
  SDL_GL_SetSwapInterval(1);
  ok_ = true;
}

Window::~Window() {
  haptics::setRumble(nullptr);
  if (sdl_->pad) SDL_GameControllerClose(sdl_->pad);
  if (sdl_->context) SDL_GL_DeleteContext(sdl_->context);
  if (sdl_->window) SDL_DestroyWindow(sdl_->window);
  // SDL's video stays up for the process's life (a later window reuses it): shutting it
  // down would unload the GL driver while its allocations are still counted.
}

bool Window::pollEvents(DesktopControls& controls) {
  bool open = true;
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl_->window, &w, &h);
  controls.setWindowSize({w, h});
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) controls.releaseAll();
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) controls.keyDown(keyName(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        controls.keyUp(keyName(e.key.keysym.sym));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        controls.mouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN,
                             {float(e.button.x), float(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        controls.mouseMotion({float(e.motion.x), float(e.motion.y)},
                             {float(e.motion.xrel), float(e.motion.yrel)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        controls.finger(static_cast<long long>(e.tfinger.fingerId), phase,
                        {e.tfinger.x, e.tfinger.y});
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (!sdl_->pad) sdl_->pad = SDL_GameControllerOpen(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (sdl_->pad &&
            SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(sdl_->pad)) == e.cdevice.which) {
          SDL_GameControllerClose(sdl_->pad);
          sdl_->pad = nullptr;
        }
        break;
      default:
        break;
    }
  }
  controls.gamepad(readPad(sdl_->pad));
  return open;
}

float Window::pixelsPerInch() const {
  float diagonal = 0, horizontal = 0, vertical = 0;
  const int display = SDL_GetWindowDisplayIndex(sdl_->window);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0) return 0;
  int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
  SDL_GetWindowSize(sdl_->window, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(sdl_->window, &drawableWidth, &drawableHeight);
  // SDL tells the density in window points; a high-density drawable has more pixels.
  const float scale = windowWidth > 0 ? float(drawableWidth) / float(windowWidth) : 1.0f;
  return horizontal * scale;
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
  return h;
}

void Window::bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Window::present() {
  SDL_GL_SwapWindow(sdl_->window);
}

}  // namespace engine::platform
