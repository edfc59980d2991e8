#include "app/ImpactLook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Models.h"
#include "engine/render/Visual.h"
#include "game/combat/BloodColors.h"
#include "kits/effects/ImpactMarks.h"

namespace app::frontend {
namespace {

using engine::Color;
using engine::render::MeshDraw;
using engine::render::Primitive;
using engine::render::Surface;
using kits::effects::Impact;

constexpr float kHoleSide = 0.085f;   // metres across the scorched ring
constexpr float kHoleCore = 0.04f;    // metres across the dark middle
constexpr float kDiscThick = 0.002f;  // the discs are flat cylinders
// Lift off the surface: enough that the depth buffer always tells hole from wall, which
// needs more room the farther away the hole is.
constexpr float kMinLift = 0.004f;
constexpr float kLiftPerMetre = 0.0008f;
// How many target pixels across a hole must show to be drawn at all, and to get a ring
// and a middle rather than one disc (each is a draw, and the software renderer pays for
// every draw).
constexpr float kMinHolePixels = 1.5f;
constexpr float kDetailPixels = 12;
constexpr float kRoundGrainPixels = 8;  // grains smaller than this are drawn as boxes
constexpr float kFarthestMark = 45;     // metres: beyond, a puff is a pixel or two
constexpr float kSpreadMetres = 1;      // how far a puff or spray reaches from its hit
constexpr int kDustGrains = 5;
constexpr int kSparks = 6;
constexpr int kBloodDrops = 8;
constexpr float kGravity = 9.8f;
const Color kHoleCoreColour{0.03f, 0.025f, 0.02f, 1};
const Color kSparkColour{1.0f, 0.8f, 0.38f, 1};
const Color kDustLight{0.86f, 0.83f, 0.77f, 1};
const Color kBareMetal{0.72f, 0.72f, 0.74f, 1};

// Where a record's mark is now: on its struck object, wherever that object went.
struct Placed {
  glm::vec3 point, normal;
};

Placed place(const Impact& impact) {
  const glm::mat4 toWorld = impact.struck->transform().localToWorldMatrix();
  const glm::vec3 n = glm::inverse(glm::transpose(glm::mat3(toWorld))) * impact.localNormal;
  const float length = glm::length(n);
  return {glm::vec3(toWorld * glm::vec4(impact.localPoint, 1)),
          length > 1e-6f ? n / length : glm::vec3{0, 1, 0}};
}

// A frame at `at` whose y axis is `up` (unit), for the flat marks lying on a surface.
glm::mat4 standingOn(glm::vec3 at, glm::vec3 up) {
  const glm::vec3 side = std::abs(up.y) < 0.99f ? glm::vec3{0, 1, 0} : glm::vec3{1, 0, 0};
  const glm::vec3 x = glm::normalize(glm::cross(side, up));
  const glm::vec3 z = glm::cross(x, up);
  return glm::mat4{glm::vec4(x, 0), glm::vec4(up, 0), glm::vec4(z, 0), glm::vec4(at, 1)};
}

// A frame at `at` whose z axis is `along` (unit), for the streaks of sparks.
glm::mat4 pointing(glm::vec3 at, glm::vec3 along) {
  const glm::vec3 side = std::abs(along.y) < 0.99f ? glm::vec3{0, 1, 0} : glm::vec3{1, 0, 0};
  const glm::vec3 x = glm::normalize(glm::cross(side, along));
  const glm::vec3 y = glm::cross(along, x);
  return glm::mat4{glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(along, 0), glm::vec4(at, 1)};
}

// Three numbers in 0..1 fixed by the record and the grain: the same every frame and run.
glm::vec3 scatter(std::uint32_t serial, int grain) {
  auto mix = [](std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
  };
  const std::uint32_t h = mix(serial * 97u + std::uint32_t(grain) * 7919u + 1u);
  const std::uint32_t h2 = mix(h), h3 = mix(h2);
  return glm::vec3{float(h & 0xffffu), float(h2 & 0xffffu), float(h3 & 0xffffu)} / 65535.0f;
}

// A direction out of the surface, spread sideways by up to `spread` from the normal.
glm::vec3 outward(const Placed& at, glm::vec3 r, float spread) {
  const glm::mat4 basis = standingOn({0, 0, 0}, at.normal);
  const glm::vec3 side = glm::vec3(basis[0]) * (r.x * 2 - 1) + glm::vec3(basis[2]) * (r.y * 2 - 1);
  return glm::normalize(at.normal + side * spread);
}

// What the struck surface is made of and its colour, from its Visual (a built-in model's
// first part when the Visual names no material).
struct Material {
  Surface surface = Surface::Plain;
  Color color{0.55f, 0.5f, 0.45f, 1};
};

Material materialOf(const engine::SceneObject& object) {
  Material m;
  const auto* visual = object.getComponent<engine::Visual>();
  if (!visual) return m;
  m.color = visual->color;
  m.surface = engine::render::surfaceNamed(visual->material);
  if (m.surface == Surface::Plain)
    if (const auto* model = engine::render::builtInModel(visual->shape); model && !model->empty()) {
      m.surface = model->front().surface;
      if (!model->front().tinted) m.color = model->front().color;
    }
  return m;
}

bool sparks(Surface s) {
  return s == Surface::Metal || s == Surface::Panel || s == Surface::Glow;
}

Color mixColour(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// How many target pixels across `metres` show at `distance` in front of the view.
float pixelsAcross(const engine::render::Frame& frame, float metres, float distance) {
  return metres * frame.projection[1][1] * float(frame.target.y) / (2 * std::max(distance, 0.01f));
}

void hole(engine::render::Frame& frame, const Placed& at, const Material& material,
          float distance) {
  const float lift = std::max(kMinLift, kLiftPerMetre * distance);
  const glm::mat4 ring = standingOn(at.point + at.normal * lift, at.normal);
  // A scorched ring on stone, soil and wood; a bright scuff of bare metal on metal. Far
  // off, where the ring would be a pixel or two, the hole is one dark disc.
  const bool metal = sparks(material.surface);
  if (pixelsAcross(frame, kHoleSide, distance) < kDetailPixels) {
    const Color dark = metal ? kHoleCoreColour : mixColour(material.color, Color::black(), 0.8f);
    frame.meshes.push_back({Primitive::Cylinder,
                            glm::scale(ring, {kHoleSide * 0.8f, kDiscThick, kHoleSide * 0.8f}),
                            dark, Surface::Plain});
    return;
  }
  const glm::mat4 core = standingOn(at.point + at.normal * (lift + kDiscThick * 0.75f), at.normal);
  const Color scorch = metal ? mixColour(material.color, kBareMetal, 0.55f)
                             : mixColour(material.color, Color::black(), 0.75f);
  frame.meshes.push_back({Primitive::Cylinder, glm::scale(ring, {kHoleSide, kDiscThick, kHoleSide}),
                          scorch, Surface::Plain});
  frame.meshes.push_back({Primitive::Cylinder, glm::scale(core, {kHoleCore, kDiscThick, kHoleCore}),
                          kHoleCoreColour, Surface::Plain});
}

// One grain of dust or drop of blood: a sphere where it shows large, a small tumbling box
// where it is a few pixels (a sphere costs the software renderer 27 times the vertices).
void grain(engine::render::Frame& frame, glm::vec3 centre, float size, Color colour, glm::vec3 eye,
           glm::vec3 r) {
  const glm::mat4 at = glm::translate(glm::mat4{1}, centre);
  if (pixelsAcross(frame, size, glm::length(centre - eye)) >= kRoundGrainPixels) {
    frame.meshes.push_back({Primitive::Sphere, glm::scale(at, glm::vec3{size}), colour});
    return;
  }
  const glm::mat4 turned = glm::rotate(at, r.x * 6.283f, glm::normalize(r + 0.1f));
  frame.meshes.push_back({Primitive::Box, glm::scale(turned, glm::vec3{size * 0.8f}), colour});
}

// Grains grow as they drift out of the surface, then shrink away (the meshes are opaque).
void dust(engine::render::Frame& frame, const Impact& impact, const Placed& at,
          const Material& material, float t, glm::vec3 eye) {
  const Color colour = mixColour(material.color, kDustLight, 0.2f);
  const float out = 1 - (1 - t) * (1 - t);
  for (int i = 0; i < kDustGrains; ++i) {
    const glm::vec3 r = scatter(impact.serial, i);
    const glm::vec3 way = outward(at, r, 0.8f);
    const glm::vec3 centre =
        at.point + way * (0.04f + 0.4f * out * (0.7f + 0.6f * r.z)) + glm::vec3{0, 0.12f * t, 0};
    const float size = (0.06f + 0.16f * t) * (1 - t * t * t) * (0.8f + 0.4f * r.z);
    grain(frame, centre, size, colour, eye, r);
  }
}

// Streaks thrown off the surface, falling and shortening as they cool.
void sparkSpray(engine::render::Frame& frame, const Impact& impact, const Placed& at, float t,
                double age) {
  for (int i = 0; i < kSparks; ++i) {
    const glm::vec3 r = scatter(impact.serial, i);
    const glm::vec3 way = outward(at, r, 1.3f);
    const float speed = 3.0f + 3.0f * r.z;  // metres a second
    const float s = float(age);
    const glm::vec3 velocity = way * speed - glm::vec3{0, kGravity * s, 0};
    const glm::vec3 centre =
        at.point + way * (speed * s) - glm::vec3{0, 0.5f * kGravity * s * s, 0};
    const float length = 0.1f * (1 - t) + 0.01f;
    frame.meshes.push_back(
        {Primitive::Box,
         glm::scale(pointing(centre, glm::normalize(velocity)), {0.012f, 0.012f, length}),
         kSparkColour, Surface::Glow});
  }
}

Color bloodColour() {
  const Color chosen =
      blood_colors::tintAtDamage(blood_colors::storedChoice()).value_or(Color{1, 0, 0, 1});
  return {chosen.r * 0.6f, chosen.g * 0.6f, chosen.b * 0.6f, 1};
}

// Drops sprayed out of the wound and back along the round's path, falling as they go.
void blood(engine::render::Frame& frame, const Impact& impact, const Placed& at, float t,
           double age, Color colour, glm::vec3 eye) {
  const float s = float(age);
  for (int i = 0; i < kBloodDrops; ++i) {
    const glm::vec3 r = scatter(impact.serial, i);
    const glm::vec3 along = (i % 2 ? 1.0f : -1.0f) * impact.direction;
    const glm::vec3 way = glm::normalize(outward(at, r, 0.9f) + along * 0.6f);
    const glm::vec3 centre = at.point + way * (0.05f + 0.5f * (1 - (1 - t) * (1 - t))) -
                             glm::vec3{0, 0.5f * kGravity * 0.3f * s * s, 0};
    const float size = (0.06f + 0.07f * t) * (1 - t * t) * (0.7f + 0.6f * r.z);
    grain(frame, centre, size, colour, eye, r);
  }
}

bool shown(const Impact& impact) {
  return impact.struck && impact.struck->activeInHierarchy();
}

// Whether a mark at `point` can show: in front of the view, within its sides (with
// `margin` metres to spare for what spreads from it) and near enough to be more than a
// pixel. Marks out of sight cost the frame nothing.
bool inSight(const engine::render::Frame& frame, glm::vec3 point, float distance, float margin) {
  if (distance > kFarthestMark) return false;
  const glm::vec4 clip = frame.projection * frame.view * glm::vec4(point, 1);
  if (clip.w < -margin) return false;
  const float w = std::max(clip.w, 0.0f) + margin * 2;
  return std::abs(clip.x) <= w && std::abs(clip.y) <= w;
}

}  // namespace

void impactMarks(engine::World& world, engine::render::Frame& frame, float) {
  const auto* marks = world.findSystem<kits::effects::ImpactMarks>();
  if (!marks || !frame.hasCamera) return;
  const double now = world.time();
  const glm::vec3 eye = glm::vec3(glm::inverse(frame.view)[3]);
  const auto& holes = marks->holes();
  for (std::size_t i = 0; i < holes.size(); ++i) {
    const Impact& impact = holes[i];
    const double age = now - impact.time;
    if (age < 0 || age >= kHoleSeconds || !shown(impact)) continue;
    const Placed at = place(impact);
    const float distance = glm::length(at.point - eye);
    if (!inSight(frame, at.point, distance, kSpreadMetres)) continue;
    const Material material = materialOf(*impact.struck);
    if (pixelsAcross(frame, kHoleSide, distance) >= kMinHolePixels)
      hole(frame, at, material, distance);
    if (sparks(material.surface)) {
      if (age < kSparkSeconds) sparkSpray(frame, impact, at, float(age / kSparkSeconds), age);
    } else if (age < kPuffSeconds) {
      dust(frame, impact, at, material, float(age / kPuffSeconds), eye);
    }
  }
  const auto& wounds = marks->wounds();
  std::optional<Color> colour;  // read from the preferences only when blood is shown
  for (std::size_t i = 0; i < wounds.size(); ++i) {
    const Impact& impact = wounds[i];
    const double age = now - impact.time;
    if (age < 0 || age >= kPuffSeconds || !shown(impact)) continue;
    const Placed at = place(impact);
    if (!inSight(frame, at.point, glm::length(at.point - eye), kSpreadMetres)) continue;
    if (!colour) colour = bloodColour();
    blood(frame, impact, at, float(age / kPuffSeconds), age, *colour, eye);
  }
}

}  // namespace app::frontend
