#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Contrast.h"
#include "engine/render/TextFit.h"
#include "engine/render/Visual.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace engine::render {
namespace {

constexpr glm::vec2 kReference{1920, 1080};
// Texts read at this contrast ratio or better against what lies behind them.
constexpr float kReadableContrast = 4.5f;
constexpr glm::vec3 kLight{-0.35f, -1.0f, 0.45f};

// ---------------------------------------------------------------- 3D

Camera* viewCamera(World& world) {
  Camera* best = nullptr;
  for (Camera* c : world.findObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
  return best;
}

void addCapsule(Frame& frame, const glm::mat4& model, glm::vec3 size, const Color& color) {
  int axis = 1;
  if (size.x > size[axis]) axis = 0;
  if (size.z > size[axis]) axis = 2;
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  const float diameter = std::min(size[a], size[b]);
  const float body = std::max(size[axis] - diameter, 0.0f);
  // The unit cylinder runs along y: turn y onto the capsule's axis.
  glm::mat4 turn{1};
  if (axis == 0) turn = glm::rotate(glm::mat4{1}, glm::radians(90.0f), {0, 0, 1});
  if (axis == 2) turn = glm::rotate(glm::mat4{1}, glm::radians(90.0f), {1, 0, 0});
  glm::vec3 across = size;
  across[axis] = diameter;
  glm::vec3 cylinderScale{size[a], body, size[b]};
  if (axis == 0) cylinderScale = {size.y, body, size.z};
  if (axis == 2) cylinderScale = {size.x, body, size.y};
  if (body > 0)
    frame.meshes.push_back(
        {Primitive::Cylinder, model * turn * glm::scale(glm::mat4{1}, cylinderScale), color});
  glm::vec3 offset{0};
  offset[axis] = body / 2;
  for (float side : {-1.0f, 1.0f})
    frame.meshes.push_back(
        {Primitive::Sphere,
         model * glm::translate(glm::mat4{1}, offset * side) * glm::scale(glm::mat4{1}, across),
         color});
}

void addVisual(Frame& frame, const Visual& v) {
  const glm::mat4 model = v.transform()->localToWorldMatrix();
  const std::string& s = v.shape;
  if (s == "capsule") return addCapsule(frame, model, v.size, v.color);
  Primitive p = Primitive::Box;
  if (s == "sphere") p = Primitive::Sphere;
  if (s == "cylinder") p = Primitive::Cylinder;
  if (s == "plane") p = Primitive::Plane;
  if (s == "quad") p = Primitive::Quad;
  frame.meshes.push_back({p, model * glm::scale(glm::mat4{1}, v.size), v.color});
}

// A 3D object that hangs under a UI rectangle is part of the UI: drawn in its place among the
// 2D shapes (see Frame::uiMeshes).
bool insideUi(const SceneObject& g) {
  for (const Transform* t = g.transform().parent(); t; t = t->parent())
    if (t->sceneObject()->getComponent<ui::UiRect>()) return true;
  return false;
}

void addUiVisuals(Frame& frame, const SceneObject& g) {
  if (!frame.hasCamera) return;
  Frame inPlace;
  for (const Visual* v : g.getComponents<Visual>())
    if (v->isEnabled()) addVisual(inPlace, *v);
  for (MeshDraw& m : inPlace.meshes) frame.uiMeshes.push_back({m, frame.ui.size()});
}

void buildView(World& world, Frame& frame) {
  Camera* camera = viewCamera(world);
  if (!camera) return;
  frame.hasCamera = true;
  frame.sky = camera->background;
  const Transform& t = *camera->transform();
  const glm::mat4 pose = glm::translate(glm::mat4{1}, t.position()) * glm::mat4_cast(t.rotation());
  // The scenes are left-handed (forward +z); the view looks down -z.
  frame.view = glm::scale(glm::mat4{1}, {1, 1, -1}) * glm::inverse(pose);
  const float aspect = frame.target.y > 0 ? float(frame.target.x) / float(frame.target.y) : 1;
  frame.projection = glm::perspective(glm::radians(std::clamp(camera->fieldOfView, 1.0f, 170.0f)),
                                      aspect, std::max(camera->nearClip, 0.01f),
                                      std::max(camera->farClip, camera->nearClip + 1));
  frame.lightDirection = glm::normalize(kLight);
  for (SceneObject* g : world.objectsInOrder(false)) {
    if (!g->activeInHierarchy() || insideUi(*g)) continue;
    for (Visual* v : g->getComponents<Visual>())
      if (v->isEnabled()) addVisual(frame, *v);
  }
}

// ---------------------------------------------------------------- UI

struct Placed {
  ui::UiRect::Rect rect;  // UI pixels
  float unit = 1;         // UI pixels per rectangle unit (metres on a world canvas)
};

const ui::UiRect* parentRect(const ui::UiRect& rect) {
  for (Transform* t = rect.transform()->parent(); t; t = t->parent())
    if (const auto* r = t->sceneObject()->getComponent<ui::UiRect>()) return r;
  return nullptr;
}

// Where a rectangle is on screen; nothing for a world canvas behind the camera.
std::optional<Placed> place(const ui::UiRect& rect, const Camera* camera) {
  const ui::UiRect* parent = parentRect(rect);
  if (!parent) {
    // A canvas under a 3D object stands where that object is seen.
    if (!rect.transform()->parent()) return Placed{rect.screenRect(), 1};
    if (!camera) return std::nullopt;
    const glm::vec3 p = camera->worldToScreenPoint(rect.transform()->position());
    if (p.z <= camera->nearClip) return std::nullopt;
    const float unit = rect.world().screenSize().y /
                       (2 * p.z * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    const glm::vec2 size = rect.size * unit;
    return Placed{{glm::vec2{p.x, p.y} - rect.pivot * size, size}, unit};
  }
  std::optional<Placed> area = place(*parent, camera);
  if (!area) return std::nullopt;
  if (area->unit == 1) return Placed{rect.screenRect(), 1};
  if (rect.stretch) return area;
  const glm::vec2 size = rect.size * area->unit;
  const glm::vec2 pivotPoint =
      area->rect.min + rect.anchor * area->rect.size + rect.position * area->unit;
  return Placed{{pivotPoint - rect.pivot * size, size}, area->unit};
}

bool has(const std::string& sprite, const char* word) {
  return sprite.find(word) != std::string::npos;
}

bool roundSprite(const std::string& sprite) {
  for (const char* word : {"joystick", "button_", "knob", "circle", "dot"})
    if (has(sprite, word)) return true;
  return false;
}

// What a white picture sprite (a gun, an icon) says about itself, drawn as a label.
std::string pictureLabel(const std::string& sprite, const std::string& objectName) {
  if (sprite == "icon_pause") return "II";
  if (sprite.rfind("gun_", 0) == 0) return objectName;
  return {};
}

bool hasTextChild(const SceneObject& g) {
  for (Transform* c : g.transform().children())
    if (c->sceneObject()->activeInHierarchy() && c->sceneObject()->getComponent<ui::Text>())
      return true;
  return false;
}

Color scaled(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Color greyed(Color c) {
  const float grey = (c.r + c.g + c.b) / 3;
  return {grey * 0.6f + 0.2f, grey * 0.6f + 0.2f, grey * 0.6f + 0.2f, c.a * 0.5f};
}

std::string upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

constexpr Color kFocusColor{1.0f, 0.8f, 0.15f, 1};

struct UiContext {
  Frame& frame;
  float scale;
  const ui::Button* pressed;
  const ui::Button* focused;
  const Camera* camera;
};

void push(UiContext& ui, Shape2D shape, const ui::UiRect::Rect& r, Color color,
          const std::string& path, std::string text = {}, float fontSize = 0) {
  ui.frame.ui.push_back({shape, r.min * ui.scale, r.size * ui.scale, color, std::move(text),
                         fontSize * ui.scale, path});
}

// The square inside the circle of a round picture's rectangle.
ui::UiRect::Rect insideCircle(const ui::UiRect::Rect& r) {
  constexpr float kInscribed = 0.7071f;
  const glm::vec2 size = r.size * kInscribed;
  return {r.min + (r.size - size) * 0.5f, size};
}

ui::UiRect::Rect intersection(const ui::UiRect::Rect& a, const ui::UiRect::Rect& b) {
  const glm::vec2 low = glm::max(a.min, b.min);
  const glm::vec2 high = glm::min(a.min + a.size, b.min + b.size);
  return {low, glm::max(high - low, glm::vec2{0, 0})};
}

// An outline for a text the 3D view shows through behind: black around light ink, white
// around dark, whichever reads better.
Color outlineFor(const Frame& frame, Color ink, const ui::UiRect::Rect& box, float scale) {
  const Backdrop behind = backdropAt(frame, frame.ui.size(), (box.min + box.size * 0.5f) * scale);
  if (!behind.seeThrough() || worstContrast(ink, behind) >= kReadableContrast) return {0, 0, 0, 0};
  const Color opaque{ink.r, ink.g, ink.b, 1};
  return contrastRatio(opaque, Color::black()) >= contrastRatio(opaque, Color::white())
             ? Color::black()
             : Color::white();
}

// A text fitted into `box` (UI pixels) at `fontSize` UI pixels: one draw a line, centred.
void pushText(UiContext& ui, const ui::UiRect::Rect& box, Color color, const std::string& path,
              const std::string& text, float fontSize, bool inWorld) {
  const FittedText fitted = fitText(text, fontSize, box.size.x, box.size.y);
  if (fitted.lines.empty()) return;
  const Color outline = outlineFor(ui.frame, color, box, ui.scale);
  const float line = fitted.lines.size() > 1 ? lineHeight(fitted.fontSize) : box.size.y;
  const float top = box.min.y + box.size.y / 2 + line * float(fitted.lines.size()) / 2;
  for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
    const ui::UiRect::Rect r{{box.min.x, top - line * float(i + 1)}, {box.size.x, line}};
    UiDraw d{Shape2D::Text, r.min * ui.scale, r.size * ui.scale,
             color,         fitted.lines[i],  fitted.fontSize * ui.scale,
             path};
    d.outline = outline;
    d.elementMin = box.min * ui.scale;
    d.elementSize = box.size * ui.scale;
    d.inWorld = inWorld;
    ui.frame.ui.push_back(std::move(d));
  }
}

// A character's portrait, drawn from shapes: a dark backing, the shoulders in a darker
// shade of the sprite's colour, the head in the colour itself and a band of eyes.
void addPortrait(UiContext& ui, const ui::UiRect::Rect& r, Color skin, const std::string& path) {
  const glm::vec2 s = r.size;
  push(ui, Shape2D::Rect, r, {0.12f, 0.15f, 0.19f, 1}, path);
  const Color cloth = scaled(skin, 0.45f);
  push(ui, Shape2D::Disc, {r.min + glm::vec2{0.12f, 0} * s, s * glm::vec2{0.76f, 0.5f}}, cloth,
       path);
  push(ui, Shape2D::Rect, {r.min + glm::vec2{0.12f, 0} * s, s * glm::vec2{0.76f, 0.25f}}, cloth,
       path);
  const ui::UiRect::Rect head{r.min + glm::vec2{0.27f, 0.3f} * s, s * glm::vec2{0.46f, 0.52f}};
  push(ui, Shape2D::Disc, head, skin, path);
  push(ui, Shape2D::Rect,
       {head.min + glm::vec2{0.2f, 0.5f} * head.size, head.size * glm::vec2{0.6f, 0.1f}},
       {0.1f, 0.1f, 0.12f, 1}, path);
}

// The round picture a text sits on: its own, or its parent's when the text has none.
const ui::Image* roundPictureUnder(const SceneObject& g) {
  if (const auto* own = g.getComponent<ui::Image>())
    return own->isEnabled() && roundSprite(own->sprite) ? own : nullptr;
  const Transform* parent = g.transform().parent();
  if (!parent) return nullptr;
  const auto* image = parent->sceneObject()->getComponent<ui::Image>();
  return image && image->isEnabled() && roundSprite(image->sprite) ? image : nullptr;
}

void addWidget(UiContext& ui, SceneObject& g, const Placed& placed, const std::string& path) {
  const ui::UiRect::Rect& r = placed.rect;
  auto* button = g.getComponent<ui::Button>();
  auto* image = g.getComponent<ui::Image>();
  auto look = [&](Color c) {
    if (button && button->isEnabled() && !button->interactable) return greyed(c);
    if (button && button == ui.pressed) return scaled(c, 0.65f);
    return c;
  };
  // The d-pad's focus: a bright border drawn under the button, round for round pictures.
  if (button && button == ui.focused) {
    const float border = 6;
    const ui::UiRect::Rect around{r.min - border, r.size + 2 * border};
    const bool round = image && image->isEnabled() && roundSprite(image->sprite);
    push(ui, round ? Shape2D::Disc : Shape2D::Rect, around, kFocusColor, path);
  }
  // A picture with a text of its own (a weapon's display name) is labelled by that text.
  const std::string label =
      image && !g.getComponent<ui::Text>() ? pictureLabel(image->sprite, g.name) : std::string{};
  if (image && image->isEnabled() && has(image->sprite, "marker")) {
    // A marker is a ring with a dot, so that it does not hide what it marks.
    const float dot = std::min(r.size.x, r.size.y) * 0.3f;
    push(ui, Shape2D::Ring, r, image->color, path);
    push(ui, Shape2D::Disc, {r.min + r.size * 0.5f - dot / 2, {dot, dot}}, image->color, path);
  } else if (image && image->isEnabled() && has(image->sprite, "ring")) {
    push(ui, Shape2D::Ring, r, image->color, path);
  } else if (image && image->isEnabled() && image->sprite.rfind("portrait", 0) == 0) {
    addPortrait(ui, r, image->color, path);
  } else if (image && image->isEnabled() && !label.empty()) {
    push(ui, Shape2D::Rect, r, look({0.08f, 0.1f, 0.12f, 0.55f}), path);
    pushText(ui, r, look(image->color), path, label,
             std::min(r.size.y * 0.45f, 30.0f) / placed.unit, placed.unit != 1);
  } else if (image && image->isEnabled()) {
    const bool round = roundSprite(image->sprite);
    ui::UiRect::Rect filled = r;
    filled.size.x *= image->fillAmount();
    push(ui, round ? Shape2D::Disc : Shape2D::Rect, filled, look(image->color), path);
    // A dark rim keeps light controls readable on snow and sand.
    if (round)
      push(ui, Shape2D::Ring, r, look({0.08f, 0.1f, 0.12f, std::min(0.6f, image->color.a)}), path);
    // A named round button without a label of its own says what it does.
    const std::string prefix = "button_";
    if (image->sprite.rfind(prefix, 0) == 0 && !hasTextChild(g) && !g.getComponent<ui::Text>())
      pushText(ui, insideCircle(r), {0.1f, 0.1f, 0.1f, 1}, path,
               upper(image->sprite.substr(prefix.size())), r.size.y * 0.22f / placed.unit,
               placed.unit != 1);
  } else if (button && button->isEnabled()) {
    push(ui, Shape2D::Rect, r, look({0.85f, 0.87f, 0.9f, 1}), path);
  }
  if (auto* toggle = g.getComponent<ui::Toggle>(); toggle && toggle->isEnabled()) {
    const float side = std::min(r.size.x, r.size.y) * 0.7f;
    const ui::UiRect::Rect box{{r.min.x + (r.size.y - side) / 2, r.min.y + (r.size.y - side) / 2},
                               {side, side}};
    Color frameColor{0.95f, 0.95f, 0.95f, 1};
    if (!toggle->interactable) frameColor = greyed(frameColor);
    push(ui, Shape2D::Rect, box, frameColor, path);
    if (toggle->isOn())
      push(ui, Shape2D::Rect, {box.min + side * 0.2f, glm::vec2{side * 0.6f}},
           {0.2f, 0.7f, 0.3f, 1}, path);
  }
  if (auto* slider = g.getComponent<ui::Slider>(); slider && slider->isEnabled()) {
    const float range = slider->maxValue - slider->minValue;
    const float t = range != 0 ? (slider->value() - slider->minValue) / range : 0;
    const ui::UiRect::Rect track{{r.min.x, r.min.y + r.size.y * 0.35f},
                                 {r.size.x, r.size.y * 0.3f}};
    push(ui, Shape2D::Rect, track, {0.3f, 0.32f, 0.36f, 1}, path);
    push(ui, Shape2D::Rect, {track.min, {track.size.x * t, track.size.y}}, {0.3f, 0.75f, 0.4f, 1},
         path);
    const float knob = r.size.y;
    push(ui, Shape2D::Disc, {{r.min.x + r.size.x * t - knob / 2, r.min.y}, {knob, knob}},
         slider->interactable ? Color{0.95f, 0.95f, 0.95f, 1} : greyed(Color::white()), path);
  }
  if (auto* text = g.getComponent<ui::Text>(); text && text->isEnabled() && !text->text.empty()) {
    // A world canvas sizes its text to its rectangle; a screen canvas uses the font size.
    const float size = placed.unit == 1 ? static_cast<float>(text->fontSize) : r.size.y * 0.8f;
    ui::UiRect::Rect box = r;
    if (const ui::Image* round = roundPictureUnder(g)) {
      const auto* roundRect = round->sceneObject()->getComponent<ui::UiRect>();
      if (roundRect == g.getComponent<ui::UiRect>())
        box = insideCircle(r);
      else if (const std::optional<Placed> under = place(*roundRect, ui.camera))
        box = intersection(r, insideCircle(under->rect));
    }
    pushText(ui, box, text->color, path, text->text, size, placed.unit != 1);
  }
}

std::string pathOf(const SceneObject& g) {
  std::string path;
  for (const Transform* t = &g.transform(); t; t = t->parent())
    path = "/" + t->sceneObject()->name + path;
  return path;
}

void buildUi(World& world, Frame& frame) {
  const glm::vec2 logical = world.screenSize();
  const float scale = logical.y > 0 ? float(frame.target.y) / logical.y : 1;
  const auto* pointer = world.findSystem<ui::PointerInput>();
  const Camera* camera = viewCamera(world);
  UiContext ui{frame, scale, pointer ? pointer->pressedButton() : nullptr,
               pointer ? pointer->focusedButton() : nullptr, camera};
  for (SceneObject* g : world.objectsInOrder(false)) {
    if (!g->activeInHierarchy()) continue;
    const auto* rect = g->getComponent<ui::UiRect>();
    if (!rect) {
      if (insideUi(*g)) addUiVisuals(frame, *g);
      continue;
    }
    if (const auto* modal = g->getComponent<ui::Modal>(); modal && modal->isEnabled())
      frame.ui.push_back(
          {Shape2D::Rect, {0, 0}, glm::vec2(frame.target), modal->shade, {}, 0, pathOf(*g)});
    if (!g->getComponent<ui::Image>() && !g->getComponent<ui::Text>() &&
        !g->getComponent<ui::Button>() && !g->getComponent<ui::Toggle>() &&
        !g->getComponent<ui::Slider>())
      continue;
    if (std::optional<Placed> placed = place(*rect, camera)) addWidget(ui, *g, *placed, pathOf(*g));
  }
}

// A phone held upright: a dark screen with an upright phone, an arrow and the phone turned
// on its side, and the words asking to turn it. The game goes on behind it in landscape.
Frame turnPhoneFrame(glm::ivec2 target) {
  Frame frame;
  frame.target = target;
  frame.sky = {0.06f, 0.08f, 0.11f, 1};
  const glm::vec2 t(target);
  const float unit = std::min(t.x, t.y) / 10;
  const Color light{0.92f, 0.94f, 0.96f, 1}, dark = frame.sky, accent{1, 0.82f, 0.24f, 1};
  auto phone = [&](glm::vec2 centre, glm::vec2 size) {
    frame.ui.push_back({Shape2D::Rect, centre - size / 2.0f, size, light, {}, 0, "turn-phone"});
    const glm::vec2 inner = size - glm::vec2(unit * 0.3f);
    frame.ui.push_back({Shape2D::Rect, centre - inner / 2.0f, inner, dark, {}, 0, "turn-phone"});
  };
  const glm::vec2 middle{t.x / 2, t.y * 0.58f};
  phone(middle - glm::vec2{unit * 2.2f, 0}, {unit * 1.6f, unit * 2.8f});
  phone(middle + glm::vec2{unit * 2.2f, 0}, {unit * 2.8f, unit * 1.6f});
  for (int i = 0; i < 3; ++i) {
    const float side = unit * (0.21f + 0.12f * float(i));
    frame.ui.push_back({Shape2D::Disc,
                        middle + glm::vec2{unit * (0.45f * float(i) - 0.45f), 0} - side / 2,
                        {side, side},
                        accent,
                        {},
                        0,
                        "turn-phone"});
  }
  auto line = [&](const std::string& text, float y, float size, Color ink) {
    const FittedText fitted = fitText(text, size, t.x * 0.9f, size * 1.4f);
    const glm::vec2 box{t.x * 0.9f, size * 1.4f};
    UiDraw d{Shape2D::Text, {t.x * 0.05f, y - box.y / 2}, box, ink, text, fitted.fontSize,
             "turn-phone"};
    d.elementMin = d.min;
    d.elementSize = d.size;
    frame.ui.push_back(std::move(d));
  };
  line("Turn your phone", t.y * 0.36f, unit * 0.9f, light);
  line("Korvane is played in landscape", t.y * 0.28f, unit * 0.5f, {0.7f, 0.76f, 0.82f, 1});
  return frame;
}

}  // namespace

bool isPortrait(glm::ivec2 target) {
  return target.y > target.x;
}

ViewArea letterboxFor(glm::ivec2 window) {
  if (!isPortrait(window)) return {{0, 0}, window};
  const int high =
      std::max(1, static_cast<int>(std::lround(window.x * kReference.y / kReference.x)));
  return {{0, (window.y - high) / 2}, {window.x, high}};
}

glm::vec2 logicalScreenFor(glm::ivec2 target) {
  if (target.x <= 0 || target.y <= 0 || isPortrait(target)) return kReference;
  const float aspect = float(target.x) / float(target.y);
  const float reference = kReference.x / kReference.y;
  if (aspect >= reference) return {std::round(kReference.y * aspect), kReference.y};
  return {kReference.x, std::round(kReference.x / aspect)};
}

Frame FrameBuilder::build(World& world, glm::ivec2 target) const {
  if (isPortrait(target)) return turnPhoneFrame(target);
  Frame frame;
  frame.target = target;
  buildView(world, frame);
  buildUi(world, frame);
  const float scale = world.screenSize().y > 0 ? float(target.y) / world.screenSize().y : 1;
  for (const Layer& layer : layers_) layer(world, frame, scale);
  return frame;
}

}  // namespace engine::render
