// The game's frame as plain data: the engine's frame of the scene with the game's screen
// effects, figure poses, muzzle flashes, the marks rounds leave (holes, dust, sparks, blood),
// damage arc, crosshair, hit marker, kill notice and joystick knobs. It needs no display, so
// it is built in the application (the layout checks use it headless); drawing it is the
// front-end module's (app/frontend/GameFrame.cpp).
#include "app/frontend/GameFrame.h"

#include <algorithm>
#include <memory>

#include "app/CombatLook.h"
#include "app/ImpactLook.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/UiRect.h"
#include "kits/effects/BloodOverlay.h"
#include "kits/effects/ScreenColorFilter.h"
#include "kits/fp/vp_FPCrosshair.h"
#include "kits/touch/TouchJoystick.h"

namespace app::frontend {
namespace {

constexpr float kBloodStrength = 0.85f;
constexpr float kKnobShare = 0.35f;   // of the joystick's smaller side
constexpr float kCrosshairRing = 40;  // UI pixels
constexpr float kCrosshairDot = 10;

void screenEffects(engine::World& world, engine::render::Frame& frame, float) {
  const glm::vec2 whole{frame.target};
  for (auto* filter : world.findObjectsOfType<kits::effects::ScreenColorFilter>())
    if (filter->isActiveAndEnabled())
      frame.ui.insert(frame.ui.begin(), {engine::render::Shape2D::Tint,
                                         {0, 0},
                                         whole,
                                         filter->color,
                                         {},
                                         0,
                                         "screen colour filter"});
  for (auto* blood : world.findObjectsOfType<kits::effects::BloodOverlay>())
    if (blood->isActiveAndEnabled() && blood->intensity() > 0) {
      const engine::Color red{0.55f, 0.02f, 0.02f, blood->intensity() * kBloodStrength};
      frame.ui.insert(
          frame.ui.begin(),
          {engine::render::Shape2D::Vignette, {0, 0}, whole, red, {}, 0, "blood overlay"});
    }
}

// Each shown joystick's knob where the stick is pushed.
void joystickKnobs(engine::World& world, engine::render::Frame& frame, float scale) {
  for (auto* stick : world.findObjectsOfType<kits::touch::TouchJoystick>()) {
    const auto* rect = stick->sceneObject()->getComponent<engine::ui::UiRect>();
    if (!stick->isActiveAndEnabled() || !rect) continue;
    const engine::ui::UiRect::Rect r = rect->screenRect();
    const float reach = stick->Radius > 0 ? stick->Radius : std::min(r.size.x, r.size.y) / 2;
    const glm::vec2 push{stick->axis(stick->HorizontalAxis), stick->axis(stick->VerticalAxis)};
    const glm::vec2 centre = r.min + r.size * 0.5f + push * reach;
    const float side = std::min(r.size.x, r.size.y) * kKnobShare;
    frame.ui.push_back({engine::render::Shape2D::Disc,
                        (centre - side / 2) * scale,
                        glm::vec2{side} * scale,
                        {1, 1, 1, 0.85f},
                        {},
                        0,
                        "joystick knob"});
  }
}

// The player's crosshair in the middle of the view, in its colour, under the UI.
void crosshair(engine::World& world, engine::render::Frame& frame, float scale) {
  for (auto* cross : world.findObjectsOfType<kits::fp::vp_FPCrosshair>()) {
    if (!cross->isActiveAndEnabled()) continue;
    const glm::vec2 middle = glm::vec2{frame.target} * 0.5f;
    const float ring = kCrosshairRing * scale, dot = kCrosshairDot * scale;
    drawUnderUi(frame, {{engine::render::Shape2D::Ring,
                         middle - ring / 2,
                         glm::vec2{ring},
                         cross->Color,
                         {},
                         0,
                         "crosshair"},
                        {engine::render::Shape2D::Disc,
                         middle - dot / 2,
                         glm::vec2{dot},
                         cross->Color,
                         {},
                         0,
                         "crosshair"}});
  }
}

const engine::render::FrameBuilder& builder() {
  static const engine::render::FrameBuilder b = [] {
    engine::render::FrameBuilder fb;
    fb.addPoser(poseFigures);
    fb.addLayer(screenEffects);
    fb.addLayer(muzzleFlashes);
    fb.addLayer(impactMarks);
    fb.addLayer(damageDirection);
    fb.addLayer(joystickKnobs);
    fb.addLayer(crosshair);
    fb.addLayer(hitMarker);
    fb.addLayer(killNotice);
    return fb;
  }();
  return b;
}

}  // namespace

engine::render::Frame gameFrame(engine::World& world, glm::ivec2 target) {
  return builder().build(world, target);
}

}  // namespace app::frontend
