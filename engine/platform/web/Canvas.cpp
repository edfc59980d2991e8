/*
 * Browser callbacks and the game's frames meet in one queue here: the callbacks only append events
 * to the page's list, and pollEvents later replays them to the controls in the order they arrived.
 * Pads have no events in this path, so they are sampled afresh at the end of each poll. The same
 * poll matches the drawing buffer to the canvas's size, so it belongs before the frame's drawing.
 * Callbacks are registered only once the WebGL context exists; without one the constructor leaves
 * ok() false and no input is gathered.
 */
#include "engine/platform/web/Canvas.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/DesktopControls.h"
#include "engine/platform/StandardGamepad.h"

namespace engine::platform::web {

namespace {

// One piece of input, kept until the next frame hands it on.
struct Event {
  // The kind tells which fields below count: key for the two key kinds, button, down and point for
  // MouseButton, point and delta for MouseMotion, and finger, phase and point for Finger. Blur
  // carries nothing more.
  enum Kind { KeyDown, KeyUp, MouseButton, MouseMotion, Finger, Blur } kind;
  explicit Event(Kind k) : kind(k) {}
  std::string key;
  int button = 0;
  bool down = false;
  // Mouse points are in CSS pixels, but a finger's point is a fraction of the canvas's size.
  glm::vec2 point{0, 0}, delta{0, 0};
  long long finger = 0;
  TouchPhase phase = TouchPhase::Began;
};

// The page's key names as the desktop's: lower case, " " is "space".
std::string keyName(const char* key) {
  std::string name = std::strcmp(key, " ") == 0 ? "space" : key;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Keys the page keeps to itself: printable keys, Space, Escape and the arrows, unless a
// modifier is held (the browser's own shortcuts stay usable).
bool gameKey(const EmscriptenKeyboardEvent& e) {
  if (e.ctrlKey || e.metaKey || e.altKey) return false;
  const std::string key = e.key;
  // The size is in UTF-8 bytes, so a printable key outside ASCII, such as "é" with two, is left to
  // the browser, as are named keys like Tab and Enter.
  return key.size() == 1 || key == "Escape" || key.rfind("Arrow", 0) == 0;
}

// The browser's pads this frame: the first connected one in the standard layout, else the
// first connected one read as if it were (most pads put the sticks on axes 0-3 all the same).
// Nothing while the page offers no Gamepad API or no pad.
GamepadState readPads() {
  // The sample takes the snapshot that the count and status calls below read, so it has to come
  // first.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return {};
  const int count = emscripten_get_num_gamepads();
  StandardPad chosen;
  for (int i = 0; i < count; ++i) {
    EmscriptenGamepadEvent e{};
    if (emscripten_get_gamepad_status(i, &e) != EMSCRIPTEN_RESULT_SUCCESS || !e.connected) continue;
    const bool standard = std::strcmp(e.mapping, "standard") == 0;
    // With non-standard pads at 0 and 1 and a standard one at 2, pad 0 is taken first, pad 1 is
    // skipped here, and pad 2 then replaces pad 0 and ends the search.
    if (chosen.connected && !standard) continue;
    StandardPad pad;
    pad.connected = true;
    // Bounded by both sizes: extra buttons are ignored, and those the pad lacks keep their zero
    // values.
    for (int b = 0; b < std::min(e.numButtons, StandardPad::kButtons); ++b) {
      pad.value[b] = e.analogButton[b];
      pad.pressed[b] = e.digitalButton[b];
    }
    for (int a = 0; a < std::min(e.numAxes, StandardPad::kAxes); ++a) pad.axis[a] = e.axis[a];
    chosen = pad;
    if (standard) break;
  }
  return gamepadState(chosen);
}

}  // namespace

// What the callbacks share with the canvas: its address is passed to each registration and comes
// back as `self`.
struct Canvas::Page {
  std::string selector;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  std::vector<Event> events;
  glm::ivec2 pixels{1, 1};
  glm::vec2 cssSize{1, 1};

  // Each side is at least 1, so that onTouch can divide by it and the drawing buffer is not asked
  // to be empty.
  glm::vec2 css() const {
    double w = 0, h = 0;
    emscripten_get_element_css_size(selector.c_str(), &w, &h);
    return {std::max(1.0, w), std::max(1.0, h)};
  }

  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto* page = static_cast<Page*>(self);
    // A held key's repeats are not new presses.
    if (!(type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat)) {
      Event ev{type == EMSCRIPTEN_EVENT_KEYDOWN ? Event::KeyDown : Event::KeyUp};
      ev.key = keyName(e->key);
      page->events.push_back(ev);
    }
    // The result only decides whether the browser acts on the key as well. Repeats get it too, so
    // a held arrow does not scroll the page, and Ctrl+S is queued as "s" while the browser still
    // sees its shortcut.
    return gameKey(*e);
  }

  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* page = static_cast<Page*>(self);
    const glm::vec2 point{float(e->targetX), float(e->targetY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      Event ev{Event::MouseMotion};
      ev.point = point;
      ev.delta = {float(e->movementX), float(e->movementY)};
      page->events.push_back(ev);
      return EM_FALSE;
    }
    // The page's buttons 0 (left) and 2 (right) are the desktop's 1 and 3.
    Event ev{Event::MouseButton};
    // The middle button, and any further one, becomes 2.
    ev.button = e->button == 0 ? 1 : e->button == 2 ? 3 : 2;
    ev.down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    ev.point = point;
    page->events.push_back(ev);
    return EM_TRUE;
  }

  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto* page = static_cast<Page*>(self);
    const glm::vec2 size = page->css();
    // A cancelled touch falls into the last case and ends like a lifted one, so its finger does
    // not stay down.
    const TouchPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? TouchPhase::Began
                             : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? TouchPhase::Moved
                                                                  : TouchPhase::Ended;
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      // The list also holds fingers that did not change: when one of two resting fingers moves,
      // only that one is queued.
      if (!t.isChanged) continue;
      Event ev{Event::Finger};
      ev.finger = t.identifier;
      ev.phase = phase;
      // A touch 200 CSS pixels into an 800 wide canvas gives x = 0.25, the same 0..1 form as the
      // desktop's finger events.
      ev.point = {float(t.targetX) / size.x, float(t.targetY) / size.y};
      page->events.push_back(ev);
    }
    // Kept from the page: no scrolling, zooming or mouse events made up from touches.
    return EM_TRUE;
  }

  static EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* self) {
    // Queued rather than acted on at once, so that key presses that came before it are replayed
    // first and then released with the rest.
    static_cast<Page*>(self)->events.push_back(Event{Event::Blur});
    return EM_FALSE;
  }
};

Canvas::Canvas(const std::string& selector) : page_(std::make_unique<Page>()) {
  page_->selector = selector;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  page_->context = emscripten_webgl_create_context(selector.c_str(), &attributes);
  // Emscripten reports failure as a handle of 0 or below, hence the same test in the destructor.
  if (page_->context <= 0) {
    error_ = "this browser gives the page no WebGL 2 context";
    return;
  }
  emscripten_webgl_make_context_current(page_->context);
  Page* p = page_.get();
  const char* target = selector.c_str();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, p, EM_TRUE, Page::onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, p, EM_TRUE, Page::onKey);
  emscripten_set_mousedown_callback(target, p, EM_TRUE, Page::onMouse);
  // Listens on the window, unlike the press, so that a button let go outside the canvas is still
  // seen as released.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, p, EM_TRUE, Page::onMouse);
  emscripten_set_mousemove_callback(target, p, EM_TRUE, Page::onMouse);
  emscripten_set_touchstart_callback(target, p, EM_TRUE, Page::onTouch);
  emscripten_set_touchmove_callback(target, p, EM_TRUE, Page::onTouch);
  emscripten_set_touchend_callback(target, p, EM_TRUE, Page::onTouch);
  emscripten_set_touchcancel_callback(target, p, EM_TRUE, Page::onTouch);
  // Once the focus is gone, key releases go elsewhere, and keys held at that moment would
  // otherwise stay down.
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, p, EM_TRUE, Page::onBlur);
  ok_ = true;
}

Canvas::~Canvas() {
  if (page_->context > 0) emscripten_webgl_destroy_context(page_->context);
}

void Canvas::pollEvents(DesktopControls& controls) {
  // The drawing buffer follows the canvas's size on the screen, in the screen's pixels.
  const glm::vec2 css = page_->css();
  const double ratio = emscripten_get_device_pixel_ratio();
  const glm::ivec2 pixels{int(std::lround(css.x * ratio)), int(std::lround(css.y * ratio))};
  // Setting a canvas's size clears it and makes a new buffer even when the numbers are the same,
  // so it is done on a change only. An 800 by 600 canvas at ratio 1.5 gets 1200 by 900 pixels.
  if (pixels != page_->pixels) {
    emscripten_set_canvas_element_size(page_->selector.c_str(), pixels.x, pixels.y);
    page_->pixels = pixels;
  }
  // CSS pixels, not buffer pixels, because the queued mouse points are measured in them.
  controls.setWindowSize(css);
  std::vector<Event> events;
  // The swap leaves the page's queue empty, so each event is handed on once.
  events.swap(page_->events);
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::KeyDown:
        controls.keyDown(e.key);
        break;
      case Event::KeyUp:
        controls.keyUp(e.key);
        break;
      case Event::MouseButton:
        controls.mouseButton(e.button, e.down, e.point);
        break;
      case Event::MouseMotion:
        controls.mouseMotion(e.point, e.delta);
        break;
      case Event::Finger:
        controls.finger(e.finger, e.phase, e.point);
        break;
      case Event::Blur:
        controls.releaseAll();
        break;
    }
  }
  controls.gamepad(readPads());
}

glm::ivec2 Canvas::pixels() const {
  return page_->pixels;
}

float Canvas::pixelsPerInch() const {
  return float(96.0 * emscripten_get_device_pixel_ratio());
}

void Canvas::bind() {
  // GL calls go to whichever context is current, so this precedes the framebuffer call;
  // framebuffer 0 is the canvas itself.
  emscripten_webgl_make_context_current(page_->context);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool Canvas::hidden() const {
  EmscriptenVisibilityChangeEvent state;
  // Where the browser cannot tell, the page counts as showing, so that a game pausing on this does
  // not stop for good.
  if (emscripten_get_visibility_status(&state) != EMSCRIPTEN_RESULT_SUCCESS) return false;
  return state.hidden;
}

}  // namespace engine::platform::web
