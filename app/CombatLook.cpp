/*
 * Draws the short-lived signs of a fight from times that the game's components keep: the last
 * shot, hit, damage or death is compared with world.time(), and the age decides whether a mark
 * shows and how faded it is. Nothing is remembered between frames, so each function works the
 * whole picture out again from the world. The poser writes into the figures, the flash appends
 * glowing meshes to the frame, and the flat marks go through drawUnderUi. That function inserts at
 * the front of the UI list, so a mark added later in a frame lies beneath those added earlier.
 * Sizes in UI pixels are multiplied by `scale` to give target pixels.
 */
#include "app/CombatLook.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/Visual.h"
#include "game/combat/DamageManager.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/SoldierPose.h"
#include "kits/fp/WeaponPose.h"
#include "kits/fp/vp_FPWeaponShooter.h"
#include "kits/fp/vp_PlayerDamageHandler.h"

namespace app::frontend {
namespace {

using engine::render::Primitive;
using engine::render::Shape2D;
using engine::render::Surface;

constexpr double kHitMarkerSeconds = 0.25;
constexpr double kDamageArcSeconds = 1.2;
constexpr double kKillNoticeSeconds = 1.6;
constexpr float kHitMarkerSide = 56;  // UI pixels
constexpr float kArcDistance = 230;   // from the middle of the screen, UI pixels
constexpr float kPi = 3.14159265f;
constexpr float kCreatureRunSpeed = 5;  // metres a second, for the stride of their run

const engine::Color kFlashCore{1.0f, 0.95f, 0.7f, 1};
const engine::Color kFlashOuter{1.0f, 0.62f, 0.2f, 1};

}  // namespace

namespace {

// rfind with position 0 can match only at the start, so the rest of the string is not searched.
bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// The Hunting creatures: posed from the clip their animation plays (they run at the player,
// box when close, reel from hits and fall when killed) and lie still once dead.
void poseCreatures(engine::World& world) {
  const double now = world.time();
  for (engine::Figure* figure : world.findObjectsOfType<engine::Figure>()) {
    if (!figure->isActiveAndEnabled()) continue;
    // Only a figure with both components counts as a creature; the others keep the pose they have.
    const auto* damage = figure->getComponent<DamageManager>();
    const auto* animation = figure->getComponent<engine::Animation>();
    if (!damage || !animation) continue;
    const std::string& clip = animation->currentClip();
    const double clipTime = animation->time();
    kits::ai::SoldierMoment m;
    m.time = now;
    // Death is tested first, so a creature that is dead while its clip is still a run or a hit
    // lies down all the same.
    if (damage->isDead || startsWith(clip, "Death")) {
      m.dead = true;
      // During a death clip the fall follows the clip's time. Dead under another clip, there is no
      // such time, and the full fall time is used, which shows the fall as finished.
      m.sinceDeath = startsWith(clip, "Death") ? clipTime : kits::ai::kDeathFallSeconds;
    } else if (startsWith(clip, "Run")) {
      m.moving = true;
      m.speed = kCreatureRunSpeed;
    } else if (startsWith(clip, "Hit")) {
      m.sinceBodyHit = clipTime;
    }
    engine::FigurePose pose = kits::ai::soldierPose(m);
    if (startsWith(clip, "Attack") && !m.dead) {
      // Boxing: the arms punch in turn.
      const float punch = float(std::sin(clipTime * 2 * kPi * 1.5));
      // One and a half swings a second, from -1 to 1. At clip time 1/6 s punch is 1: shoulder 0 is
      // at 1.6 and elbow 0 at 0.2, so that arm is stretched, while the other has 0.8 and 0.9. At
      // -1 the arms change places.
      pose.shoulder[0] = 1.2f + 0.4f * punch;
      pose.shoulder[1] = 1.2f - 0.4f * punch;
      pose.elbow[0] = 0.9f - 0.7f * std::max(0.0f, punch);
      pose.elbow[1] = 0.9f - 0.7f * std::max(0.0f, -punch);
      pose.lean = 0.2f;
    }
    figure->pose = pose;
  }
}

}  // namespace

void poseFigures(engine::World& world) {
  // The creatures come after the soldiers because they replace a figure's whole pose: where both
  // posers handle a figure, the creature's pose stays.
  kits::ai::poseSoldiers(world);
  poseCreatures(world);
  kits::fp::poseWeapons(world);
}

void muzzleFlashes(engine::World& world, engine::render::Frame& frame, float) {
  const double now = world.time();
  for (auto* shooter : world.findObjectsOfType<kits::fp::vp_FPWeaponShooter>()) {
    // A negative time means that no shot has been fired yet.
    if (!shooter->isActiveAndEnabled() || shooter->LastShotTime() < 0) continue;
    const double since = now - shooter->LastShotTime();
    if (since < 0 || since >= kits::fp::kMuzzleFlashSeconds) continue;
    const auto* visual = shooter->getComponent<engine::Visual>();
    if (!visual) continue;
    // At the muzzle: the front of the weapon's box, a little above its middle.
    const glm::mat4 model = visual->transform()->localToWorldMatrix() * visual->pose;
    // In the weapon's own space. For a box of length 1 the flash sits 0.58 ahead of the middle,
    // 0.08 beyond the front face, so the weapon does not hide it.
    const glm::vec3 muzzle{0, visual->size.y * 0.2f, visual->size.z * 0.55f + 0.03f};
    const glm::mat4 at = glm::translate(model, muzzle);
    // The angle comes from the time of the shot and not from the current time, so the star stands
    // still while one flash lasts and is turned differently for the next shot.
    const float spin = float(shooter->LastShotTime() * 37.0);
    frame.meshes.push_back(
        {Primitive::Sphere, glm::scale(at, glm::vec3{0.05f}), kFlashCore, Surface::Glow});
    // Three bars through the centre, 60 degrees apart, make a star of six points.
    for (int i = 0; i < 3; ++i) {
      const glm::mat4 petal = glm::rotate(at, spin + float(i) * kPi / 3, {0, 0, 1});
      frame.meshes.push_back(
          {Primitive::Box, glm::scale(glm::translate(petal, {0, 0, 0.03f}), {0.16f, 0.018f, 0.05f}),
           kFlashOuter, Surface::Glow});
    }
  }
}

void drawUnderUi(engine::render::Frame& frame, std::vector<engine::render::UiDraw> draws) {
  if (draws.empty()) return;
  // Only the elements are moved out; `draws` keeps its length, which the loop below still needs.
  // With 12 new shapes, a mesh that stood after 3 shapes now stands after 15.
  frame.ui.insert(frame.ui.begin(), std::make_move_iterator(draws.begin()),
                  std::make_move_iterator(draws.end()));
  // The 3D objects standing in the UI keep their place among the shapes that follow.
  for (engine::render::Frame::UiMesh& m : frame.uiMeshes) m.afterUi += draws.size();
}

void hitMarker(engine::World& world, engine::render::Frame& frame, float scale) {
  const double now = world.time();
  // Starts below every valid time, so parts that were never hit lose the comparison. The newest
  // hit alone decides whether the marker is that of a head shot; on equal times the part found
  // first wins.
  double latest = -1;
  bool head = false;
  for (auto* part : world.findObjectsOfType<kits::ai::BodyPart>()) {
    const double at = part->lastHitTime();
    if (at > latest) {
      latest = at;
      head = !part->IsBodyShot;
    }
  }
  if (latest < 0 || now - latest >= kHitMarkerSeconds) return;
  const float fade = float(1 - (now - latest) / kHitMarkerSeconds);
  const float side = kHitMarkerSide * scale * (head ? 1.3f : 1.0f);
  const engine::Color colour =
      head ? engine::Color{1, 0.2f, 0.15f, fade} : engine::Color{1, 1, 1, fade};
  const glm::vec2 middle = glm::vec2{frame.target} * 0.5f;
  // Four short ticks around the crosshair.
  std::vector<engine::render::UiDraw> ticks;
  // Each tick is a row of three small squares stepping outward along a diagonal. At scale 1 a body
  // hit has side 56, so they lie about 15.7, 19.8 and 23.9 from the middle on both axes. The
  // minimum of 2 keeps them visible on small screens.
  const float gap = side * 0.28f, tick = side * 0.22f, thick = std::max(2.0f, 4 * scale);
  for (glm::vec2 d : {glm::vec2{1, 1}, glm::vec2{-1, 1}, glm::vec2{1, -1}, glm::vec2{-1, -1}}) {
    for (int k = 0; k < 3; ++k) {
      const glm::vec2 at = middle + d * (gap + tick * float(k) / 3);
      ticks.push_back({Shape2D::Rect,
                       at - thick / 2,
                       glm::vec2{thick},
                       colour,
                       {},
                       0,
                       head ? "hit marker (head)" : "hit marker"});
    }
  }
  drawUnderUi(frame, std::move(ticks));
}

void damageDirection(engine::World& world, engine::render::Frame& frame, float scale) {
  const double now = world.time();
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  std::vector<engine::render::UiDraw> dots;
  for (auto* handler : world.findObjectsOfType<kits::fp::vp_PlayerDamageHandler>()) {
    if (!handler->isActiveAndEnabled() || handler->LastDamageTime() < 0) continue;
    const double since = now - handler->LastDamageTime();
    if (since < 0 || since >= kDamageArcSeconds) continue;
    // The direction toward the source, seen from above, turned into the camera's frame.
    const engine::Transform& eye = *camera->transform();
    const glm::vec3 to = handler->LastDamageFrom() - eye.position();
    const glm::vec3 forward = eye.forward(), right = eye.right();
    // 0 is straight ahead, a quarter turn is to the right, negative angles are to the left, and
    // the source is behind near half a turn either way.
    const float angle = std::atan2(glm::dot(to, right), glm::dot(to, forward));
    const float fade = float(1 - since / kDamageArcSeconds);
    const glm::vec2 middle = glm::vec2{frame.target} * 0.5f;
    // A row of dots along an arc of 50 degrees, centred on the direction (up = ahead).
    for (int i = -4; i <= 4; ++i) {
      // 0.11 radians is about 6.3 degrees, so four steps each way reach 25 degrees on both sides.
      const float a = angle + float(i) * 0.11f;
      // Sine goes to x and cosine to y, so that angle 0 points along y and not along x as in the
      // usual polar form.
      const glm::vec2 at = middle + glm::vec2{std::sin(a), std::cos(a)} * kArcDistance * scale;
      // The dots shrink outward, from 16 in the middle to 11.2 at both ends, so the centre of the
      // arc marks the direction.
      const float dot = (16 - 1.2f * float(std::abs(i))) * scale;
      dots.push_back({Shape2D::Disc,
                      at - dot / 2,
                      glm::vec2{dot},
                      {0.9f, 0.1f, 0.05f, 0.85f * fade},
                      {},
                      0,
                      "damage direction"});
    }
  }
  drawUnderUi(frame, std::move(dots));
}

void killNotice(engine::World& world, engine::render::Frame& frame, float scale) {
  const double now = world.time();
  // The newest death counts, so a second kill while the notice shows starts its time again.
  double latest = -1;
  for (auto* motor : world.findObjectsOfType<kits::ai::CharacterMotor>())
    if (motor->isDead() && motor->diedAt() > latest) latest = motor->diedAt();
  if (latest < 0 || now - latest >= kKillNoticeSeconds) return;
  // Full strength until half a second is left, then a linear fade: at 1.35 s, 0.25 s remain and
  // the value is 0.5.
  const float fade = std::min(1.0f, float(kKillNoticeSeconds - (now - latest)) * 2);
  const glm::vec2 size{360 * scale, 56 * scale};
  // Centred across the screen. The box starts 190 UI pixels from the middle in y and is 56 high,
  // so 134 stay free between it and the crosshair.
  const glm::vec2 min{frame.target.x * 0.5f - size.x / 2, frame.target.y * 0.5f - 190 * scale};
  // The backing comes before the text, since shapes are drawn in list order and it would otherwise
  // cover the words.
  drawUnderUi(frame,
              {{Shape2D::Rect, min, size, {0.05f, 0.05f, 0.06f, 0.6f * fade}, {}, 0, "kill notice"},
               {Shape2D::Text,
                min,
                size,
                {1, 0.85f, 0.3f, fade},
                "ENEMY DOWN",
                34 * scale,
                "kill notice"}});
}

}  // namespace app::frontend
