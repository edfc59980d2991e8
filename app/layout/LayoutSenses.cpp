#include "app/layout/LayoutSenses.h"

#include <algorithm>
#include <glm/vec4.hpp>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Contrast.h"
#include "engine/render/Frame.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/UiPictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchJoystick.h"

namespace app::layout {
namespace {

using engine::SceneObject;
using engine::render::Frame;
using engine::render::Shape2D;

std::string pathOf(const SceneObject& g) {
  std::string path;
  for (const engine::Transform* t = &g.transform(); t; t = t->parent())
    path = "/" + t->sceneObject()->name + path;
  return path;
}

Box scaled(const engine::ui::UiRect::Rect& r, float scale) {
  return {r.min * scale, r.size * scale};
}

// The usable widget or touch control on an object, if any.
const engine::Component* controlOn(const SceneObject& g) {
  auto usable = [](const auto* w) { return w && w->isActiveAndEnabled() && w->interactable; };
  if (const auto* b = g.getComponent<engine::ui::Button>(); usable(b)) return b;
  if (const auto* t = g.getComponent<engine::ui::Toggle>(); usable(t)) return t;
  if (const auto* s = g.getComponent<engine::ui::Slider>(); usable(s)) return s;
  if (const auto* b = g.getComponent<kits::touch::TouchButton>(); b && b->isActiveAndEnabled())
    return b;
  if (const auto* j = g.getComponent<kits::touch::TouchJoystick>(); j && j->isActiveAndEnabled())
    return j;
  return nullptr;
}

bool touchControl(const engine::Component* c) {
  return dynamic_cast<const kits::touch::TouchControl*>(c) != nullptr;
}

void senseControls(engine::World& world, float scale, LayoutView& view) {
  std::vector<SceneObject*> order;
  for (SceneObject* g : world.objectsInOrder(false))
    if (g->activeInHierarchy()) order.push_back(g);
  // The last shown modal panel in drawing order: what is drawn before it lies under it.
  std::size_t lastModal = 0;
  bool anyModal = false;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (engine::ui::isModal(*order[i])) {
      lastModal = i;
      anyModal = true;
    }
  for (std::size_t i = 0; i < order.size(); ++i) {
    const SceneObject& g = *order[i];
    const engine::Component* control = controlOn(g);
    const auto* rect = g.getComponent<engine::ui::UiRect>();
    if (!control || !rect) continue;
    ControlSeen c;
    c.path = pathOf(g);
    c.box = scaled(rect->screenRect(), scale);
    c.underModal = anyModal && i < lastModal;
    if (c.underModal) {
      const glm::vec2 middle = rect->screenRect().min + rect->screenRect().size * 0.5f;
      // The touch kit reads fingers by itself: a shown touch control under a modal panel
      // would still answer.
      c.pressable = touchControl(control) || engine::ui::widgetAt(world, middle) == control;
    }
    view.controls.push_back(std::move(c));
  }
}

bool within(const std::string& path, const std::string& root) {
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          path[root.size()] == '/');
}

// What is drawn over each reachable control that is not part of it: the frame's shapes and
// texts after the control's own first shape, leaving out the game's overlays (crosshair,
// knobs: no scene path), the moving markers and anything drawn under a modal panel.

// The largest overlap of `box` with a shape drawn from `from` on that is not part of `own`
// (nor a moving marker, nor one of the game's overlays without a scene path).
void largestCover(const Frame& frame, std::size_t from, const std::string& own, const Box& box,
                  const std::vector<std::string>& moving, bool textsToo, std::string& by,
                  float& area) {
  for (std::size_t i = from; i < frame.ui.size(); ++i) {
    const auto& d = frame.ui[i];
    if (d.path.empty() || d.path[0] != '/' || within(d.path, own) || d.inWorld || d.color.a < 0.3f)
      continue;
    const Shape2D solid = engine::render::solidShape(d);
    if (d.shape == Shape2D::Text ? !textsToo || d.text.empty()
                                 : solid != Shape2D::Rect && solid != Shape2D::Disc)
      continue;
    if (std::any_of(moving.begin(), moving.end(),
                    [&](const std::string& m) { return within(d.path, m); }))
      continue;
    const Box drawn{d.min, d.size};
    const float w = std::min(drawn.max().x, box.max().x) - std::max(drawn.min.x, box.min.x);
    const float h = std::min(drawn.max().y, box.max().y) - std::max(drawn.min.y, box.min.y);
    if (w <= 0 || h <= 0 || w * h <= area) continue;
    area = w * h;
    by = d.path;
  }
}

// What each touch control draws: a disc, ring or text on it or its children is its picture;
// its most opaque own shape is what a pictureless one shows.
void senseTouchAreas(engine::World& world, const Frame& frame, LayoutView& view) {
  for (SceneObject* g : world.objectsInOrder(false)) {
    const auto* control = g->getComponent<kits::touch::TouchControl>();
    if (!g->activeInHierarchy() || !control || !control->isActiveAndEnabled() ||
        !g->getComponent<engine::ui::UiRect>())
      continue;
    TouchAreaSeen t;
    t.path = pathOf(*g);
    for (const auto& d : frame.ui) {
      if (d.inWorld || !within(d.path, t.path)) continue;
      if (d.shape == Shape2D::Disc || d.shape == Shape2D::Ring || d.shape == Shape2D::Sprite ||
          (d.shape == Shape2D::Text && !d.text.empty()))
        t.pictured = true;
      if (d.path == t.path && d.color.a > t.drawnAlpha) {
        t.drawnAlpha = d.color.a;
        t.drawnBox = {d.min, d.size};
      }
    }
    view.touchAreas.push_back(std::move(t));
  }
}

// The largest disc or ring drawn for the text's own object or its parent that holds the
// middle of the text's first line: the round control the text sits on.
void senseRound(const Frame& frame, TextSeen& t, bool inWorld) {
  const std::string parent = t.path.substr(0, t.path.rfind('/'));
  const glm::vec2 middle = t.lines.front().box.centre();
  float largest = 0;
  for (const auto& d : frame.ui) {
    const Shape2D solid = engine::render::solidShape(d);
    if ((solid != Shape2D::Disc && solid != Shape2D::Ring) || d.inWorld != inWorld ||
        (d.path != t.path && d.path != parent))
      continue;
    const Box drawn{d.min, d.size};
    if (middle.x < drawn.min.x || middle.y < drawn.min.y || middle.x > drawn.max().x ||
        middle.y > drawn.max().y || drawn.size.x * drawn.size.y <= largest)
      continue;
    largest = drawn.size.x * drawn.size.y;
    t.onRound = true;
    t.round = drawn;
  }
}

void senseTexts(const Frame& frame, LayoutView& view) {
  std::unordered_map<std::string, std::size_t> open;  // path -> its entry in view.texts
  for (std::size_t i = 0; i < frame.ui.size(); ++i) {
    const auto& d = frame.ui[i];
    if (d.shape != Shape2D::Text || d.text.empty()) continue;
    const std::string key =
        d.path + "#" + std::to_string(d.elementMin.x) + "," + std::to_string(d.elementMin.y);
    auto [at, added] = open.try_emplace(key, view.texts.size());
    if (added) {
      TextSeen t;
      t.path = d.path;
      t.element = {d.elementMin, d.elementSize};
      t.onScreenCanvas = !d.inWorld;
      view.texts.push_back(std::move(t));
    }
    TextSeen& t = view.texts[at->second];
    t.lines.push_back({d.text, {d.min, d.size}, d.fontSize});
    const float contrast =
        d.outline.a > 0 ? engine::render::contrastRatio(d.color, d.outline)
                        : engine::render::worstContrast(
                              d.color, engine::render::backdropAt(frame, i, d.min + d.size * 0.5f));
    t.contrast = std::min(t.contrast, contrast);
  }
  for (TextSeen& t : view.texts) senseRound(frame, t, !t.onScreenCanvas);
}

void senseModals(engine::World& world, const Frame& frame, LayoutView& view) {
  for (SceneObject* g : world.objectsInOrder(false)) {
    if (!g->activeInHierarchy()) continue;
    if (!engine::ui::isModal(*g)) continue;
    ModalSeen seen;
    seen.path = pathOf(*g);
    for (const auto& d : frame.ui)
      if (d.path == seen.path && d.shape == Shape2D::Rect) {
        seen.shade = {d.min, d.size};
        seen.shadeAlpha = d.color.a;
        break;
      }
    view.modals.push_back(std::move(seen));
  }
}

// The draw index of the last modal shade: what is drawn before it lies under a modal panel.
std::size_t lastShade(engine::World& world, const Frame& frame) {
  std::size_t last = 0;
  for (SceneObject* g : world.objectsInOrder(false)) {
    if (!g->activeInHierarchy() || !engine::ui::isModal(*g)) continue;
    const std::string path = pathOf(*g);
    for (std::size_t i = 0; i < frame.ui.size(); ++i)
      if (frame.ui[i].path == path) {
        last = std::max(last, i);
        break;
      }
  }
  return last;
}

// Markers a modal panel covers are not judged: they cannot be seen.
void senseMarkers(engine::World& world, const Frame& frame, LayoutView& view) {
  if (!frame.hasCamera) return;
  const std::size_t covered = lastShade(world, frame);
  for (auto* nav : world.findObjectsOfType<enemyNaviagtorScript>()) {
    if (!nav->isActiveAndEnabled() || !nav->checkIndicatorActivate || !nav->go) continue;
    engine::ui::Image* marker = nav->OnScreenSprite.get();
    if (!marker || !marker->isActiveAndEnabled()) continue;
    const glm::vec4 clip =
        frame.projection * frame.view * glm::vec4(nav->go->transform().position(), 1);
    if (clip.w <= 0) continue;
    const glm::vec2 ndc{clip.x / clip.w, clip.y / clip.w};
    const glm::vec2 seen = (ndc * 0.5f + 0.5f) * glm::vec2(frame.target);
    const std::string path = pathOf(*marker->sceneObject());
    for (std::size_t i = covered; i < frame.ui.size(); ++i)
      if (frame.ui[i].path == path) {
        const auto& d = frame.ui[i];
        view.markers.push_back({path, d.min + d.size * 0.5f, seen});
        break;
      }
  }
}

void senseCovers(engine::World& world, const Frame& frame, LayoutView& view) {
  std::vector<std::string> moving;
  for (auto* nav : world.findObjectsOfType<enemyNaviagtorScript>())
    for (engine::ui::Image* marker : {nav->OnScreenSprite.get(), nav->OffScreenSprite.get()})
      if (marker) moving.push_back(pathOf(*marker->sceneObject()));
  const std::size_t covered = lastShade(world, frame);
  auto firstDraw = [&](const std::string& path) {
    for (std::size_t i = 0; i < frame.ui.size(); ++i)
      if (frame.ui[i].path == path) return i;
    return frame.ui.size();
  };
  for (ControlSeen& c : view.controls)
    if (!c.underModal)
      largestCover(frame, firstDraw(c.path) + 1, c.path, c.box, moving, true, c.coveredBy,
                   c.coveredArea);
  for (TextSeen& t : view.texts) {
    const std::size_t first = firstDraw(t.path);
    if (!t.onScreenCanvas || first < covered ||
        std::any_of(moving.begin(), moving.end(),
                    [&](const std::string& m) { return within(t.path, m); }))
      continue;
    // Past the text's own draws: its lines.
    std::size_t after = first;
    while (after < frame.ui.size() && frame.ui[after].path == t.path) ++after;
    for (const LineSeen& line : t.lines)
      largestCover(frame, after, t.path, line.box, moving, false, t.coveredBy, t.coveredArea);
  }
}

}  // namespace

LayoutView senseLayout(engine::World& world, const Frame& frame) {
  LayoutView view;
  view.screen = glm::vec2(frame.target);
  const glm::vec2 ui = world.screenSize();
  const float scale = ui.y > 0 ? float(frame.target.y) / ui.y : 1;
  view.uiScale = scale;
  const engine::ui::UiRect::Rect safe = engine::ui::safeAreaRect(world);
  view.safeArea = scaled(safe, scale);
  // An upright screen shows the "turn your phone" screen, not the game: its texts are all
  // there is to judge.
  if (engine::render::isPortrait(frame.target)) {
    view.safeArea = {{0, 0}, view.screen};
    senseTexts(frame, view);
    return view;
  }
  senseControls(world, scale, view);
  senseTouchAreas(world, frame, view);
  senseTexts(frame, view);
  senseModals(world, frame, view);
  senseMarkers(world, frame, view);
  senseCovers(world, frame, view);
  return view;
}

}  // namespace app::layout
