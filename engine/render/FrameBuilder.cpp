/*
 * Turns a world into one Frame of plain draw data. build() first runs the posers, then buildView()
 * sets the camera matrices, light and 3D primitives, then buildUi() walks the same objects for the
 * 2D layer, and the added layers come last. The order matters: the UI reads the view's matrices
 * and whatever has been drawn before it, both to place 3D objects among the shapes and to choose
 * text outlines. Rectangles are worked out in UI pixels and multiplied by one scale when they are
 * pushed. An upright target gets a fixed notice instead of the world.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Contrast.h"
#include "engine/render/Figure.h"
#include "engine/render/Models.h"
#include "engine/render/TextFit.h"
#include "engine/render/UiPictures.h"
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

// The UI's design size in pixels. Its 16:9 shape also sets the height of the letterboxed view.
constexpr glm::vec2 kReference{1920, 1080};
// Texts read at this contrast ratio or better against what lies behind them.
constexpr float kReadableContrast = 4.5f;
// The light when no atmosphere is active; it equals the default sun direction of
// render::Atmosphere.
constexpr glm::vec3 kLight{-0.35f, -1.0f, 0.45f};

// ---------------------------------------------------------------- 3D

Camera* viewCamera(World& world) {
  // The enabled camera with the highest depth wins. The comparison is strict, so of two equal ones
  // the first found stays. The result is null when there is none, and callers test for it.
  Camera* best = nullptr;
  for (Camera* c : world.findObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
  return best;
}

// The view's six clipping planes (inside: dot(plane, point) >= 0), from its view-projection.
struct Frustum {
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    // glm stores columns, so m[column][row] is gathered here into rows. A point is in view when
    // its clip x, y and z lie between -w and w, and each of these six limits is the last row plus
    // or minus another row.
    const glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]},
        r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    const glm::vec4 all[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Dividing by the normal's length turns the dot product into a true distance, which sees()
    // needs to compare it with a radius.
    for (int i = 0; i < 6; ++i) planes[i] = all[i] / glm::length(glm::vec3(all[i]));
  }
  bool sees(const glm::vec3& centre, float radius) const {
    // One plane with the whole sphere behind it is enough to reject. A sphere near a corner may
    // pass though it is out of view, which costs a draw but never drops a visible object.
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }
};

// The radius of a sphere around a unit shape of `size` placed by `model`.
float boundingRadius(const glm::mat4& model, glm::vec3 size) {
  // The lengths of the matrix's columns are its scale along each axis, whatever the rotation.
  const glm::vec3 scale{glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                        glm::length(glm::vec3(model[2]))};
  // Half the box's diagonal, with a small margin: a unit cube at scale 1 gives 0.866 + 0.01.
  return 0.5f * glm::length(size * scale) + 0.01f;
}

void addCapsule(Frame& frame, const glm::mat4& model, glm::vec3 size, const Color& color,
                Surface surface) {
  // The capsule runs along its longest side; on a tie y is kept.
  int axis = 1;
  if (size.x > size[axis]) axis = 0;
  if (size.z > size[axis]) axis = 2;
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  const float diameter = std::min(size[a], size[b]);
  // The two end balls take up one diameter of the length. A size of {0.5, 2, 0.5} gives a body of
  // 1.5 with balls centred at -0.75 and 0.75, so the ends reach -1 and 1. A size no longer than
  // its diameter has no body.
  const float body = std::max(size[axis] - diameter, 0.0f);
  // The unit cylinder runs along y: turn y onto the capsule's axis.
  glm::mat4 turn{1};
  if (axis == 0) turn = glm::rotate(glm::mat4{1}, glm::radians(90.0f), {0, 0, 1});
  if (axis == 2) turn = glm::rotate(glm::mat4{1}, glm::radians(90.0f), {1, 0, 0});
  glm::vec3 across = size;
  across[axis] = diameter;
  glm::vec3 cylinderScale{size[a], body, size[b]};
  // After the turn the cylinder's own x lies along the capsule's y, so the sizes across are given
  // in the turned order.
  if (axis == 0) cylinderScale = {size.y, body, size.z};
  if (axis == 2) cylinderScale = {size.x, body, size.y};
  // Without a body the cylinder would be flat, so only the two balls are pushed, both in the same
  // place.
  if (body > 0)
    frame.meshes.push_back({Primitive::Cylinder,
                            model * turn * glm::scale(glm::mat4{1}, cylinderScale), color,
                            surface});
  glm::vec3 offset{0};
  offset[axis] = body / 2;
  for (float side : {-1.0f, 1.0f})
    frame.meshes.push_back(
        {Primitive::Sphere,
         model * glm::translate(glm::mat4{1}, offset * side) * glm::scale(glm::mat4{1}, across),
         color, surface});
}

// Capped at 1 because a part's shade may brighten as well as darken; alpha is left alone.
Color shaded(const Color& c, float k) {
  return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
}

void addVisual(Frame& frame, const Frustum& frustum, const Visual& v, double time) {
  glm::mat4 model = v.transform()->localToWorldMatrix();
  // The angle is wrapped in double before it becomes a float, so a long-running game keeps a
  // smooth turn. At 90 degrees a second, 10 seconds give 900, wrapped to 180.
  if (v.spin != 0)
    model = glm::rotate(model, glm::radians(float(std::fmod(time * v.spin, 360.0))), {0, 1, 0});
  // Multiplied last, so the visual's own pose is applied to the shape first and the spin then
  // turns the posed shape about the object's y axis.
  model *= v.pose;
  // Tested before anything is pushed, so an object out of view also loses its blob shadow.
  if (!frustum.sees(glm::vec3(model[3]), boundingRadius(model, v.size))) return;
  const std::string& s = v.shape;
  const Surface surface = surfaceNamed(v.material);
  if (s == "capsule") return addCapsule(frame, model, v.size, v.color, surface);
  if (const std::vector<ModelPart>* parts = builtInModel(s)) {
    // Parts are placed within a unit-sized model, so the visual's size has to be applied outside
    // `part.place`.
    const glm::mat4 sized = model * glm::scale(glm::mat4{1}, v.size);
    for (const ModelPart& part : *parts)
      frame.meshes.push_back({part.primitive, sized * part.place,
                              part.tinted ? shaded(v.color, part.shade) : part.color,
                              part.surface == Surface::Plain ? surface : part.surface, part.tile});
    if (modelCastsShadow(s)) {
      // The shadow sits at the bottom of the unit model, y = -0.5. A footprint of 1 by 1 gives a
      // radius of 0.35 * 1.414, about 0.49.
      const glm::vec3 foot = glm::vec3(sized * glm::vec4(0, -0.5f, 0, 1));
      const float radius = 0.35f * glm::length(glm::vec3(sized[0]) + glm::vec3(sized[2]));
      frame.blobs.push_back({foot, radius});
    }
    return;
  }
  // A shape name that matches nothing below stays a box.
  Primitive p = Primitive::Box;
  if (s == "sphere") p = Primitive::Sphere;
  if (s == "cylinder") p = Primitive::Cylinder;
  if (s == "cone") p = Primitive::Cone;
  if (s == "plane") p = Primitive::Plane;
  if (s == "quad") p = Primitive::Quad;
  frame.meshes.push_back({p, model * glm::scale(glm::mat4{1}, v.size), v.color, surface});
}

render::Weather weatherNamed(const std::string& name) {
  if (name == "rain") return Weather::Rain;
  if (name == "snow") return Weather::Snow;
  if (name == "haze") return Weather::Haze;
  return Weather::Clear;
}

void setAtmosphere(World& world, Frame& frame) {
  // The first active atmosphere found is used and the rest are ignored. With none, hasAtmosphere
  // stays false and the light set by buildView() remains. The engine:: prefix picks the scene
  // component; the unqualified name here means the frame's plain data.
  for (engine::Atmosphere* a : world.findObjectsOfType<engine::Atmosphere>()) {
    if (!a->isActiveAndEnabled()) continue;
    frame.hasAtmosphere = true;
    render::Atmosphere& air = frame.atmosphere;
    air.skyTop = a->skyTop;
    air.horizon = a->horizon;
    air.sun = a->sun;
    air.groundLight = a->groundLight;
    // A vector of almost no length cannot be normalised without risking NaN, so the default
    // direction is kept for it.
    if (glm::length(a->sunDirection) > 1e-4f) air.sunDirection = glm::normalize(a->sunDirection);
    air.fogDensity = std::max(a->fogDensity, 0.0f);
    air.clouds = std::clamp(a->clouds, 0.0f, 1.0f);
    air.wetness = std::clamp(a->wetness, 0.0f, 1.0f);
    air.weather = weatherNamed(a->weather);
    frame.lightDirection = air.sunDirection;
    return;
  }
}

// A 3D object that hangs under a UI rectangle is part of the UI: drawn in its place among the
// 2D shapes (see Frame::uiMeshes).
bool insideUi(const SceneObject& g) {
  // The search starts at the parent: a rectangle on the object itself does not count, so a 3D
  // object carrying a top-level canvas is still drawn in the view.
  for (const Transform* t = g.transform().parent(); t; t = t->parent())
    if (t->sceneObject()->getComponent<ui::UiRect>()) return true;
  return false;
}

void addUiVisuals(Frame& frame, const SceneObject& g, double time) {
  // The view's matrices are needed for culling, so buildView() must have run; without a camera
  // nothing is added.
  if (!frame.hasCamera) return;
  // Collected in a scratch frame so that only the meshes are taken over: blob shadows belong to
  // the 3D ground and are dropped here.
  Frame inPlace;
  const Frustum frustum(frame.projection * frame.view);
  for (const Visual* v : g.getComponents<Visual>())
    if (v->isEnabled()) addVisual(inPlace, frustum, *v, time);
  if (const Figure* f = g.getComponent<Figure>(); f && f->isEnabled())
    addFigure(inPlace, g.transform().localToWorldMatrix(), *f);
  // The current number of 2D shapes fixes the place in the drawing order: over everything pushed
  // so far, under whatever follows.
  for (MeshDraw& m : inPlace.meshes) frame.uiMeshes.push_back({m, frame.ui.size()});
}

void buildView(World& world, Frame& frame) {
  Camera* camera = viewCamera(world);
  // Without a camera the frame keeps hasCamera false and holds only the 2D layer.
  if (!camera) return;
  frame.hasCamera = true;
  frame.sky = camera->background;
  frame.time = world.time();
  const Transform& t = *camera->transform();
  // Made from position and rotation alone, so a scaled parent does not distort the view.
  const glm::mat4 pose = glm::translate(glm::mat4{1}, t.position()) * glm::mat4_cast(t.rotation());
  // The scenes are left-handed (forward +z); the view looks down -z.
  frame.view = glm::scale(glm::mat4{1}, {1, 1, -1}) * glm::inverse(pose);
  const float aspect = frame.target.y > 0 ? float(frame.target.x) / float(frame.target.y) : 1;
  // The limits catch scene values that would make the projection degenerate. A near plane of 0.3
  // with a far plane of 0, for instance, gets a far plane of 1.3.
  frame.projection = glm::perspective(glm::radians(std::clamp(camera->fieldOfView, 1.0f, 170.0f)),
                                      aspect, std::max(camera->nearClip, 0.01f),
                                      std::max(camera->farClip, camera->nearClip + 1));
  // Set before setAtmosphere(), which replaces it when an atmosphere is active.
  frame.lightDirection = glm::normalize(kLight);
  setAtmosphere(world, frame);
  const Frustum frustum(frame.projection * frame.view);
  for (SceneObject* g : world.objectsInOrder(false)) {
    // Objects under a UI rectangle are left to buildUi(), which would otherwise draw them a second
    // time.
    if (!g->activeInHierarchy() || insideUi(*g)) continue;
    for (Visual* v : g->getComponents<Visual>())
      if (v->isEnabled()) addVisual(frame, frustum, *v, world.unscaledTime());
    if (Figure* f = g->getComponent<Figure>(); f && f->isEnabled()) {
      const glm::mat4 root = g->transform().localToWorldMatrix();
      // One sphere has to hold the figure in any pose: at height 1.8 its radius is 2.16 around a
      // point 0.9 above the feet, which still reaches the head of a body lying on its back.
      if (frustum.sees(glm::vec3(root[3]) + glm::vec3{0, 0.9f, 0}, 1.2f * f->height))
        addFigure(frame, root, *f);
    }
  }
}

// ---------------------------------------------------------------- UI

struct Placed {
  ui::UiRect::Rect rect;  // UI pixels
  // Exactly 1 also marks a screen canvas: place() and addWidget() test for it.
  float unit = 1;         // UI pixels per rectangle unit (metres on a world canvas)
};

const ui::UiRect* parentRect(const ui::UiRect& rect) {
  // Ancestors without a rectangle are skipped, so plain grouping objects may stand between two
  // rectangles.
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
    // The root of a world canvas: its object's position is projected, and p.z serves as the
    // distance ahead of the camera.
    const glm::vec3 p = camera->worldToScreenPoint(rect.transform()->position());
    if (p.z <= camera->nearClip) return std::nullopt;
    // Screen pixels per metre at that distance. With 1080 pixels, a 60 degree view and a distance
    // of 10, the view is 11.55 metres high, so a metre takes about 93.5 pixels.
    const float unit = rect.world().screenSize().y /
                       (2 * p.z * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    const glm::vec2 size = rect.size * unit;
    return Placed{{glm::vec2{p.x, p.y} - rect.pivot * size, size}, unit};
  }
  // Parents are placed first, up to the canvas, so a whole tree vanishes when its canvas is behind
  // the camera.
  std::optional<Placed> area = place(*parent, camera);
  if (!area) return std::nullopt;
  if (area->unit == 1) return Placed{rect.screenRect(), 1};
  // A stretched rectangle on a world canvas takes exactly its parent's area; its own size, anchor
  // and position are not used.
  if (rect.stretch) return area;
  const glm::vec2 size = rect.size * area->unit;
  // The anchor is a share of the parent's area and the position an offset in rectangle units, so
  // only the latter is multiplied by the unit.
  const glm::vec2 pivotPoint =
      area->rect.min + rect.anchor * area->rect.size + rect.position * area->unit;
  return Placed{{pivotPoint - rect.pivot * size, size}, area->unit};
}

// A sprite without a picture is drawn as a plain shape, round by its name.
bool roundByName(const std::string& sprite) {
  // Any part of the name may match. The underscore matters: "button_fire" is round, plain "button"
  // is not.
  for (const char* word : {"joystick", "button_", "knob", "circle", "dot"})
    if (sprite.find(word) != std::string::npos) return true;
  return false;
}

// Round pictures (joysticks, round buttons, markers) fill the ellipse in their element.
bool roundSprite(const std::string& sprite) {
  const Picture* picture = pictureFor(sprite);
  return picture ? picture->round : roundByName(sprite);
}

// A round picture that a text sits on (a round button's label): one that covers its circle.
bool roundBacking(const std::string& sprite) {
  const Picture* picture = pictureFor(sprite);
  return picture ? picture->round && picture->covers : roundByName(sprite);
}

Color scaled(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Color greyed(Color c) {
  // The average is squeezed into 0.2 to 0.8, so black and white both turn to a middling grey, at
  // half their opacity.
  const float grey = (c.r + c.g + c.b) / 3;
  return {grey * 0.6f + 0.2f, grey * 0.6f + 0.2f, grey * 0.6f + 0.2f, c.a * 0.5f};
}

constexpr Color kFocusColor{1.0f, 0.8f, 0.15f, 1};

// What stays the same for every widget of one frame. `scale` goes from UI pixels to target pixels;
// the three pointers may be null.
struct UiContext {
  Frame& frame;
  float scale;
  const ui::Button* pressed;
  const ui::Button* focused;
  const Camera* camera;
};

void push(UiContext& ui, Shape2D shape, const ui::UiRect::Rect& r, Color color,
          const std::string& path, std::string text = {}, float fontSize = 0) {
  // The one conversion to target pixels for plain shapes. The values follow the order of UiDraw's
  // members, so reordering those breaks this line.
  ui.frame.ui.push_back({shape, r.min * ui.scale, r.size * ui.scale, color, std::move(text),
                         fontSize * ui.scale, path});
}

// The square inside the circle of a round picture's rectangle.
ui::UiRect::Rect insideCircle(const ui::UiRect::Rect& r) {
  // One over the square root of 2: a circle 100 wide holds a square of 70.7, set in by 14.6 on
  // each side.
  constexpr float kInscribed = 0.7071f;
  const glm::vec2 size = r.size * kInscribed;
  return {r.min + (r.size - size) * 0.5f, size};
}

ui::UiRect::Rect intersection(const ui::UiRect::Rect& a, const ui::UiRect::Rect& b) {
  const glm::vec2 low = glm::max(a.min, b.min);
  const glm::vec2 high = glm::min(a.min + a.size, b.min + b.size);
  // Rectangles that do not meet give a size of zero, not a negative one.
  return {low, glm::max(high - low, glm::vec2{0, 0})};
}

// An outline for a text the 3D view shows through behind: black around light ink, white
// around dark, whichever reads better.
Color outlineFor(const Frame& frame, Color ink, const ui::UiRect::Rect& box, float scale) {
  // Judged at the middle of the box against the shapes pushed so far, so it must be called before
  // the text itself is pushed.
  const Backdrop behind = backdropAt(frame, frame.ui.size(), (box.min + box.size * 0.5f) * scale);
  if (!behind.seeThrough() || worstContrast(ink, behind) >= kReadableContrast) return {0, 0, 0, 0};
  // The ink is compared as opaque: its transparency matters against the backdrop, but not for
  // choosing the outline's colour.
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
  // A single line gets the whole height of the box, while several are stacked at the font's line
  // height.
  const float line = fitted.lines.size() > 1 ? lineHeight(fitted.fontSize) : box.size.y;
  // The y axis points up, so lines are placed downwards from the top of the centred block. Two
  // lines of 30 in a box 100 high start at 80 and cover 50 to 80 and 20 to 50.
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

// The picture of `sprite` in `r` (UI pixels): fitted as its picture asks, in `color`.
void pushSprite(UiContext& ui, const ui::UiRect::Rect& r, Color color, const std::string& path,
                const std::string& sprite, const Picture& picture, float unit) {
  const glm::vec2 atlas(kPictureAtlasSize);
  UiDraw d{Shape2D::Sprite, r.min * ui.scale, r.size * ui.scale, color, {}, 0, path};
  d.sprite = sprite;
  d.uvMin = glm::vec2(picture.origin) / atlas;
  d.uvMax = glm::vec2(picture.origin + picture.size) / atlas;
  if (picture.fit == PictureFit::Contain && picture.size.x > 0 && picture.size.y > 0) {
    const float aspect = float(picture.size.x) / float(picture.size.y);
    glm::vec2 size = d.size;
    // Shrinks the side that is too long for the picture's shape and centres the rest. A 200 by 100
    // picture in a square of 100 becomes 100 by 50, moved up by 25.
    if (size.x > size.y * aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
    d.min += (d.size - size) * 0.5f;
    d.size = size;
  } else if (picture.fit == PictureFit::NineSlice) {
    // Held to half the shorter side so that opposite corners never overlap in a small element.
    d.corner = std::min(picture.screenCorner * unit * ui.scale, std::min(d.size.x, d.size.y) / 2);
    d.cornerUv = glm::vec2(picture.corner) / atlas;
  }
  // A bar filled to zero arrives here with no width and leaves nothing to draw.
  if (d.size.x <= 0 || d.size.y <= 0) return;
  ui.frame.ui.push_back(std::move(d));
}

// The round picture a text sits on: its own, or its parent's when the text has none.
const ui::Image* roundPictureUnder(const SceneObject& g) {
  // An image of its own settles the matter: if it is disabled or not round, the parent is not
  // asked.
  if (const auto* own = g.getComponent<ui::Image>())
    return own->isEnabled() && roundBacking(own->sprite) ? own : nullptr;
  const Transform* parent = g.transform().parent();
  if (!parent) return nullptr;
  const auto* image = parent->sceneObject()->getComponent<ui::Image>();
  return image && image->isEnabled() && roundBacking(image->sprite) ? image : nullptr;
}

// A toggle's check mark given by its scene: a child image of the check picture. It then
// shows the toggle's state (an empty box while off) and the toggle draws no box of its own.
constexpr const char* kCheckMark = "toggle_check";

const ui::Toggle* toggleMarkedBy(const SceneObject& g, const ui::Image& image) {
  // Must agree with hasMark() on what a mark is, a direct child with the check picture; otherwise
  // a toggle shows two boxes or none.
  if (image.sprite != kCheckMark) return nullptr;
  const Transform* parent = g.transform().parent();
  const auto* toggle = parent ? parent->sceneObject()->getComponent<ui::Toggle>() : nullptr;
  return toggle && toggle->isEnabled() ? toggle : nullptr;
}

bool hasMark(const SceneObject& g) {
  for (const Transform* c : g.transform().children()) {
    const SceneObject& child = *c->sceneObject();
    const auto* image = child.getComponent<ui::Image>();
    if (child.activeInHierarchy() && image && image->isEnabled() && image->sprite == kCheckMark)
      return true;
  }
  return false;
}

// Pushes one object's shapes from back to front: focus border, picture or button, toggle box,
// slider, then text. The pictures named by literals here are dereferenced without a test, so they
// have to stay in the atlas.
void addWidget(UiContext& ui, SceneObject& g, const Placed& placed, const std::string& path) {
  const ui::UiRect::Rect& r = placed.rect;
  auto* button = g.getComponent<ui::Button>();
  auto* image = g.getComponent<ui::Image>();
  auto look = [&](Color c) {
    // Being disabled outranks being pressed. These changes reach only shapes of the button's own
    // object, not its children.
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
  const auto* ownText = g.getComponent<ui::Text>();
  const bool captioned = ownText && ownText->isEnabled() && !ownText->text.empty();
  std::optional<ui::UiRect::Rect> captionBox;
  if (image && image->isEnabled()) {
    ui::UiRect::Rect filled = r;
    // A partly filled image loses width from its right end, which is how progress bars shrink.
    filled.size.x *= image->fillAmount();
    const Picture* picture = pictureFor(image->sprite);
    if (picture && picture->fit == PictureFit::Contain && captioned) {
      // An icon with a text of its own (a weapon and its name, a lock and "LOCKED"): a card
      // in the element's colour, the icon drawn like the text on it, the text under a wide
      // icon or beside a square one.
      pushSprite(ui, r, look(image->color), path, "panel_cash", *pictureFor("panel_cash"),
                 placed.unit);
      // The ink follows the image's opacity only down to three quarters, so a faint card still has
      // a readable icon.
      const Color ink = look({ownText->color.r, ownText->color.g, ownText->color.b,
                              ownText->color.a * std::max(image->color.a, 0.75f)});
      const glm::vec2 s = r.size;
      ui::UiRect::Rect icon, text;
      // Wider than three to two counts as wide: the icon goes on top and the text into the lower
      // 42 percent.
      if (picture->size.x > picture->size.y * 3 / 2) {
        icon = {r.min + s * glm::vec2{0.06f, 0.38f}, s * glm::vec2{0.88f, 0.56f}};
        text = {r.min, s * glm::vec2{1, 0.42f}};
      } else {
        // An element of 300 by 100 gets an icon of 70, set in by 15, and a text box from 100 that
        // is 185 wide. The max keeps the width from going negative in narrow elements.
        const float side = std::min(s.y * 0.7f, s.x * 0.3f);
        icon = {{r.min.x + (s.y - side) / 2, r.min.y + (s.y - side) / 2}, {side, side}};
        text = {{r.min.x + s.y, r.min.y}, {std::max(s.x - s.y * 1.15f, 0.0f), s.y}};
      }
      pushSprite(ui, icon, ink, path, image->sprite, *picture, placed.unit);
      captionBox = text;
    } else if (const ui::Toggle* owner = toggleMarkedBy(g, *image); owner && !owner->isOn()) {
      // While the toggle is off, the empty box takes the place of the check picture in the same
      // rectangle.
      pushSprite(ui, filled, {0.92f, 0.94f, 0.96f, image->color.a}, path, "toggle_box",
                 *pictureFor("toggle_box"), placed.unit);
    } else if (picture) {
      pushSprite(ui, filled, look(image->color), path, image->sprite, *picture, placed.unit);
    } else {
      const bool round = roundSprite(image->sprite);
      push(ui, round ? Shape2D::Disc : Shape2D::Rect, filled, look(image->color), path);
    }
  } else if (button && button->isEnabled()) {
    // A button without an enabled image still needs a body, so it gets the standard picture.
    pushSprite(ui, r, look({0.85f, 0.87f, 0.9f, 1}), path, "button", *pictureFor("button"),
               placed.unit);
  }
  if (auto* toggle = g.getComponent<ui::Toggle>(); toggle && toggle->isEnabled() && !hasMark(g)) {
    // The box sits at the left end, centred in height: a toggle of 200 by 40 has a box of 28 at
    // (6, 6), with the check mark set in by 12 percent on each side.
    const float side = std::min(r.size.x, r.size.y) * 0.7f;
    const ui::UiRect::Rect box{{r.min.x + (r.size.y - side) / 2, r.min.y + (r.size.y - side) / 2},
                               {side, side}};
    Color frameColor{0.95f, 0.95f, 0.95f, 1};
    if (!toggle->interactable) frameColor = greyed(frameColor);
    pushSprite(ui, box, frameColor, path, "button", *pictureFor("button"), placed.unit);
    if (toggle->isOn())
      pushSprite(ui, {box.min + side * 0.12f, glm::vec2{side * 0.76f}}, {0.2f, 0.7f, 0.3f, 1}, path,
                 "toggle_check", *pictureFor("toggle_check"), placed.unit);
  }
  if (auto* slider = g.getComponent<ui::Slider>(); slider && slider->isEnabled()) {
    const float range = slider->maxValue - slider->minValue;
    // Equal limits would divide by zero, so the knob then rests at the left. The share is not
    // clamped here and relies on the slider's value lying within its limits.
    const float t = range != 0 ? (slider->value() - slider->minValue) / range : 0;
    const ui::UiRect::Rect track{{r.min.x, r.min.y + r.size.y * 0.35f},
                                 {r.size.x, r.size.y * 0.3f}};
    pushSprite(ui, track, {0.3f, 0.32f, 0.36f, 1}, path, "bar_back", *pictureFor("bar_back"),
               placed.unit);
    if (t > 0)
      pushSprite(ui, {track.min, {track.size.x * t, track.size.y}}, {0.3f, 0.75f, 0.4f, 1}, path,
                 "bar_fill", *pictureFor("bar_fill"), placed.unit);
    // The knob is centred on the end of the fill. At a quarter of a 200 by 40 slider it covers 30
    // to 70, and at either end half of it stands out of the track.
    const float knob = r.size.y;
    push(ui, Shape2D::Disc, {{r.min.x + r.size.x * t - knob / 2, r.min.y}, {knob, knob}},
         slider->interactable ? Color{0.95f, 0.95f, 0.95f, 1} : greyed(Color::white()), path);
  }
  if (auto* text = g.getComponent<ui::Text>(); text && text->isEnabled() && !text->text.empty()) {
    // A world canvas sizes its text to its rectangle; a screen canvas uses the font size.
    const float size = placed.unit == 1 ? static_cast<float>(text->fontSize) : r.size.y * 0.8f;
    ui::UiRect::Rect box = captionBox.value_or(r);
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

// A pressed button sinks in: it and everything on it shrink towards its middle by up to
// kSunkShare, by the press's depth.
constexpr float kSunkShare = 0.07f;

void sinkWith(const SceneObject& g, const ui::Button& button, float depth, const Camera* camera,
              Placed& placed) {
  // Climbs from the object to find the button among itself and its ancestors; reaching the top
  // means the object is not on the button and keeps its place.
  const SceneObject* owner = button.sceneObject();
  const Transform* t = &g.transform();
  while (t && t->sceneObject() != owner) t = t->parent();
  if (!t || depth <= 0) return;
  const auto* buttonRect = owner->getComponent<ui::UiRect>();
  const std::optional<Placed> around = buttonRect ? place(*buttonRect, camera) : std::nullopt;
  if (!around) return;
  const glm::vec2 middle = around->rect.min + around->rect.size * 0.5f;
  // At full depth k is 0.93. On a button from 0 to 100, a child from 10 to 30 moves to 12.8 and
  // becomes 18.6 wide, so everything closes in on one shared middle.
  const float k = 1 - kSunkShare * std::clamp(depth, 0.0f, 1.0f);
  placed.rect.min = middle + (placed.rect.min - middle) * k;
  placed.rect.size *= k;
}

std::string pathOf(const SceneObject& g) {
  std::string path;
  // Climbs from the leaf to the root, so each name is put in front: "/Canvas/Shop/Buy".
  for (const Transform* t = &g.transform(); t; t = t->parent())
    path = "/" + t->sceneObject()->name + path;
  return path;
}

void buildUi(World& world, Frame& frame) {
  const glm::vec2 logical = world.screenSize();
  // Taken from the height alone: a target 720 high with a logical height of 1080 gives 0.667.
  const float scale = logical.y > 0 ? float(frame.target.y) / logical.y : 1;
  const auto* pointer = world.findSystem<ui::PointerInput>();
  const Camera* camera = viewCamera(world);
  UiContext ui{frame, scale, pointer ? pointer->pressedButton() : nullptr,
               pointer ? pointer->focusedButton() : nullptr, camera};
  const ui::Button* sunk = pointer ? pointer->sunkButton() : nullptr;
  for (SceneObject* g : world.objectsInOrder(false)) {
    if (!g->activeInHierarchy()) continue;
    const auto* rect = g->getComponent<ui::UiRect>();
    if (!rect) {
      // Handled in the same walk as the rectangles, because the number of shapes pushed so far
      // decides where the 3D object appears.
      if (insideUi(*g)) addUiVisuals(frame, *g, world.unscaledTime());
      continue;
    }
    // The shade is pushed before the modal's own contents, so it darkens what came earlier and not
    // the modal. It covers the target in target pixels and therefore does not go through push().
    if (const auto* modal = g->getComponent<ui::Modal>(); modal && modal->isEnabled())
      frame.ui.push_back(
          {Shape2D::Rect, {0, 0}, glm::vec2(frame.target), modal->shade, {}, 0, pathOf(*g)});
    if (!g->getComponent<ui::Image>() && !g->getComponent<ui::Text>() &&
        !g->getComponent<ui::Button>() && !g->getComponent<ui::Toggle>() &&
        !g->getComponent<ui::Slider>())
      continue;
    if (std::optional<Placed> placed = place(*rect, camera)) {
      // `sunk` is set only when there is a pointer system, so the pointer needs no test here. The
      // shrinking has to come between placing and drawing.
      if (sunk) sinkWith(*g, *sunk, pointer->pressDepth(sunk), camera, *placed);
      addWidget(ui, *g, *placed, pathOf(*g));
    }
  }
}

// A phone held upright: a dark screen with an upright phone, an arrow and the phone turned
// on its side, and the words asking to turn it. The game goes on behind it in landscape.
Frame turnPhoneFrame(glm::ivec2 target) {
  Frame frame;
  frame.target = target;
  frame.sky = {0.06f, 0.08f, 0.11f, 1};
  const glm::vec2 t(target);
  // Everything is measured in tenths of the shorter side, so the picture keeps its proportions on
  // any screen.
  const float unit = std::min(t.x, t.y) / 10;
  const Color light{0.92f, 0.94f, 0.96f, 1}, dark = frame.sky, accent{1, 0.82f, 0.24f, 1};
  auto phone = [&](glm::vec2 centre, glm::vec2 size) {
    frame.ui.push_back({Shape2D::Rect, centre - size / 2.0f, size, light, {}, 0, "turn-phone"});
    // A smaller dark rectangle over the light one leaves a rim of 0.15 units all round.
    const glm::vec2 inner = size - glm::vec2(unit * 0.3f);
    frame.ui.push_back({Shape2D::Rect, centre - inner / 2.0f, inner, dark, {}, 0, "turn-phone"});
  };
  const glm::vec2 middle{t.x / 2, t.y * 0.58f};
  phone(middle - glm::vec2{unit * 2.2f, 0}, {unit * 1.6f, unit * 2.8f});
  phone(middle + glm::vec2{unit * 2.2f, 0}, {unit * 2.8f, unit * 1.6f});
  // The arrow is three discs growing to the right: 0.21, 0.33 and 0.45 units wide, their centres
  // 0.45 apart.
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
    // `y` is the middle of the line. The fit serves only to find a font size at which the words go
    // into nine tenths of the width.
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

// A square counts as landscape. letterboxFor(), logicalScreenFor() and build() all rely on this
// one test to agree.
bool isPortrait(glm::ivec2 target) {
  return target.y > target.x;
}

ViewArea letterboxFor(glm::ivec2 window) {
  // A landscape window is used whole. An upright one of 1080 by 1920 gets a strip 608 high,
  // starting 656 from the bottom, with at least one pixel of height for tiny windows.
  if (!isPortrait(window)) return {{0, 0}, window};
  const int high =
      std::max(1, static_cast<int>(std::lround(window.x * kReference.y / kReference.x)));
  return {{0, (window.y - high) / 2}, {window.x, high}};
}

glm::vec2 logicalScreenFor(glm::ivec2 target) {
  if (target.x <= 0 || target.y <= 0 || isPortrait(target)) return kReference;
  const float aspect = float(target.x) / float(target.y);
  const float reference = kReference.x / kReference.y;
  // The screen never gets smaller than the reference in either direction, so a layout made for it
  // fits. 2340 by 1080 stays as it is, while 1024 by 768 becomes 1920 by 1440.
  if (aspect >= reference) return {std::round(kReference.y * aspect), kReference.y};
  return {kReference.x, std::round(kReference.x / aspect)};
}

Frame FrameBuilder::build(World& world, glm::ivec2 target) const {
  // Returns before the posers and layers, so neither runs for an upright target.
  if (isPortrait(target)) return turnPhoneFrame(target);
  Frame frame;
  frame.target = target;
  // Posers change the world, so they must finish before buildView() reads the poses.
  for (const Poser& poser : posers_) poser(world);
  buildView(world, frame);
  buildUi(world, frame);
  const float scale = world.screenSize().y > 0 ? float(target.y) / world.screenSize().y : 1;
  // Layers see the finished view and UI and get the scale that buildUi() used, so what they append
  // to `ui` lies on top.
  for (const Layer& layer : layers_) layer(world, frame, scale);
  return frame;
}

}  // namespace engine::render
