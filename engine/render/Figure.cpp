/*
 * Turns a character's joint angles into the primitives that show it. bones() chains one matrix per
 * body part from the root outwards, so a parent's movement carries its children. addFigure() hangs
 * scaled shapes on those matrices and appends them to the frame, while figureJoints() reads three
 * points off the same matrices, so drawing and measuring agree. Nothing is kept between calls: the
 * pose has to be set before addFigure() reads it.
 */
#include "engine/render/Figure.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/CharacterModel.h"
#include "engine/render/Models.h"

namespace engine {

void Figure::describe(TypeInfo<Figure>& t) {
  // `pose` is the one data member not listed: it is per-frame state, not a setting.
  t.field("uniform", &Figure::uniform)
      .field("skin", &Figure::skin)
      .field("gear", &Figure::gear)
      .field("accent", &Figure::accent)
      .field("legs", &Figure::legs)
      .field("weapon", &Figure::weapon)
      .field("height", &Figure::height)
      .field("crouchToAim", &Figure::crouchToAim);
}

KORVANE_REGISTER(Figure)

namespace render {
namespace {

constexpr float kStandingHeight = 1.8f;  // the skeleton's own measures are for this height
// Both leg parts plus the 0.05 that bones() leaves below them: 0.45 + 0.45 + 0.05. The three must
// change together, or a standing figure gets bent knees or feet off the ground.
constexpr float kHipHeight = 0.95f;
constexpr float kThigh = 0.45f, kShin = 0.45f;
constexpr float kLyingLift = 0.14f;  // half the body's thickness: it lies on its back
constexpr float kPi = 3.14159265f;
constexpr float kFlashRecoil = 0.55f;  // recoil above this shows the muzzle flash

glm::mat4 move(const glm::mat4& m, glm::vec3 by) {
  return glm::translate(m, by);
}
glm::mat4 pitch(const glm::mat4& m, float radians) {
  return glm::rotate(m, radians, {1, 0, 0});
}
glm::mat4 roll(const glm::mat4& m, float radians) {
  return glm::rotate(m, radians, {0, 0, 1});
}
// The translation comes before the scale, so `centre` is in the bone's own units and is not
// stretched by `size`.
glm::mat4 box(const glm::mat4& bone, glm::vec3 centre, glm::vec3 size) {
  return glm::scale(glm::translate(bone, centre), size);
}

// The skeleton's bones for a pose, in the figure's standing scale.
struct Bones {
  glm::mat4 body, pelvis, torso, head, upperArm[2], foreArm[2], thigh[2], shin[2], weapon;
};

Bones bones(const glm::mat4& root, const FigurePose& p, float height) {
  Bones b;
  const float fall = std::clamp(p.fall, 0.0f, 1.0f);
  // Falling: the body topples backwards about its heels, ending on its back.
  b.body = glm::scale(root, glm::vec3{height / kStandingHeight});
  // The turn is made at the root's origin, between the heels, so the head travels back towards -z.
  // The lift grows with the fall, as the back would otherwise sink into the ground.
  b.body = pitch(move(b.body, {0, kLyingLift * fall, 0}), -kPi / 2 * fall);
  const float crouch = std::clamp(p.crouch, 0.0f, 1.0f);
  // A full crouch lowers the hips to 0.53, so the bend is acos(0.48 / 0.9), about 1.01 radians.
  // Standing gives acos(1) = 0; the clamp keeps rounding just above 1 from producing NaN.
  const float hipY = kHipHeight - 0.42f * crouch;
  // Feet stay under the hips: the thigh swings forward by the angle whose cosine is the
  // share of the shortened leg, the knee bends twice as much.
  const float bend = std::acos(std::clamp((hipY - 0.05f) / (kThigh + kShin), -1.0f, 1.0f));
  b.pelvis = move(b.body, {0, hipY, 0});
  // The torso carries head, arms and weapon, while the thighs hang from the pelvis, so leaning
  // leaves the legs in place.
  b.torso = pitch(b.pelvis, p.lean);
  b.head = pitch(move(b.torso, {0, 0.58f, 0}), p.headPitch);
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -1.0f : 1.0f;
    // A limb points down its bone's -y, so a negative pitch swings it forward to +z. The roll
    // takes the side's sign and spreads the arms outwards, more so when lying.
    b.upperArm[side] = roll(pitch(move(b.torso, {0.26f * x, 0.5f, 0}), -p.shoulder[side]),
                            0.08f * x + 0.5f * fall * x);
    b.foreArm[side] = pitch(move(b.upperArm[side], {0, -0.3f, 0}), -p.elbow[side]);
    b.thigh[side] =
        roll(pitch(move(b.pelvis, {0.11f * x, 0, 0}), -(p.hip[side] + bend)), 0.12f * fall * x);
    // The thigh has already turned by -bend, so twice that back leaves the shin at +bend: the
    // forward and backward offsets cancel and the foot ends under the hip.
    b.shin[side] = pitch(move(b.thigh[side], {0, -kThigh, 0}), p.knee[side] + 2 * bend);
  }
  // The weapon: at the right hip pointing down and ahead, raised to the shoulder to aim.
  const float raise = std::clamp(p.weaponRaise, 0.0f, 1.0f) * (1 - fall);
  const glm::vec3 low{0.2f, 0.2f, 0.28f}, aimed{0.14f, 0.44f, 0.3f};
  b.weapon = move(b.torso, low + (aimed - low) * raise + glm::vec3{0, 0, -0.07f * p.recoil});
  // A positive pitch dips the muzzle: 0.6 radians when held low, none when fully raised. Recoil
  // tips it up slightly.
  b.weapon = pitch(b.weapon, 0.6f * (1 - raise) - 0.08f * p.recoil);
  return b;
}

glm::vec3 point(const glm::mat4& m, glm::vec3 local) {
  return glm::vec3(m * glm::vec4(local, 1));
}

}  // namespace

FigureJoints figureJoints(const glm::mat4& root, const FigurePose& pose, float height) {
  const Bones b = bones(root, pose, height);
  return {point(b.head, {0, 0.14f, 0}), point(b.pelvis, {0, 0, 0}), point(b.weapon, {0, 0, 0.55f})};
}

void addFigure(Frame& frame, const glm::mat4& root, const Figure& f) {
  Color uniform = f.uniform, skin = f.skin, legs = f.legs.a > 0 ? f.legs : f.uniform;
  if (const auto* model = f.getComponent<CharacterModel>()) {
    const auto& m = model->materials;
    // The first material colours the legs too, overriding the figure's own `legs`; only a third
    // material separates them again.
    if (m.size() > 0) uniform = legs = m[0].color;
    if (m.size() > 1) skin = m[1].color;
    if (m.size() > 2) legs = m[2].color;
  }
  const Bones b = bones(root, f.pose, f.height);
  auto add = [&frame](Primitive p, const glm::mat4& m, const Color& c, Surface s) {
    frame.meshes.push_back({p, m, c, s, 0.5f});
  };
  const Color boots{f.gear.r * 0.7f, f.gear.g * 0.7f, f.gear.b * 0.7f, 1};
  add(Primitive::Box, box(b.pelvis, {0, -0.02f, 0}, {0.38f, 0.22f, 0.24f}), legs, Surface::Camo);
  add(Primitive::Box, box(b.torso, {0, 0.3f, 0}, {0.44f, 0.5f, 0.26f}), uniform, Surface::Camo);
  // The vest is narrower than the torso but reaches 0.16 forward against the torso's 0.13, so it
  // shows on the chest only.
  add(Primitive::Box, box(b.torso, {0, 0.32f, 0.02f}, {0.4f, 0.36f, 0.28f}), f.gear,
      Surface::Fabric);
  add(Primitive::Sphere, box(b.head, {0, 0.12f, 0.01f}, {0.21f, 0.25f, 0.23f}), skin,
      Surface::Skin);
  add(Primitive::Sphere, box(b.head, {0, 0.19f, -0.01f}, {0.27f, 0.17f, 0.29f}), f.gear,
      Surface::Fabric);
  // Slightly wider than the helmet, 0.272 against 0.27, so that the band is not swallowed by it.
  add(Primitive::Cylinder, box(b.head, {0, 0.17f, -0.01f}, {0.272f, 0.04f, 0.292f}), f.accent,
      Surface::Plain);
  for (int side = 0; side < 2; ++side) {
    add(Primitive::Box, box(b.upperArm[side], {0, -0.15f, 0}, {0.12f, 0.32f, 0.12f}), uniform,
        Surface::Camo);
    add(Primitive::Box, box(b.upperArm[side], {0, -0.08f, 0}, {0.13f, 0.07f, 0.13f}), f.accent,
        Surface::Plain);
    add(Primitive::Box, box(b.foreArm[side], {0, -0.14f, 0}, {0.1f, 0.28f, 0.1f}), uniform,
        Surface::Camo);
    add(Primitive::Sphere, box(b.foreArm[side], {0, -0.31f, 0}, {0.09f, 0.1f, 0.09f}), skin,
        Surface::Skin);
    add(Primitive::Box, box(b.thigh[side], {0, -0.22f, 0}, {0.17f, 0.46f, 0.18f}), legs,
        Surface::Camo);
    add(Primitive::Box, box(b.shin[side], {0, -0.2f, 0}, {0.14f, 0.42f, 0.15f}), legs,
        Surface::Camo);
    add(Primitive::Box, box(b.shin[side], {0, -0.44f, 0.04f}, {0.14f, 0.1f, 0.27f}), boots,
        Surface::Fabric);
  }
  if (const std::vector<ModelPart>* model = builtInModel(f.weapon)) {
    const glm::mat4 m = glm::scale(b.weapon, {0.07f, 0.16f, 0.8f});
    const Color metal{0.2f, 0.2f, 0.2f, 1};
    for (const ModelPart& part : *model)
      add(part.primitive, m * part.place, part.tinted ? metal : part.color,
          part.surface == Surface::Plain ? Surface::Metal : part.surface);
  }
  // The frames right after a shot: a flash at the muzzle.
  if (f.pose.recoil > kFlashRecoil && !f.weapon.empty()) {
    // Built on the weapon's bone rather than on the scaled model matrix, so the flash keeps its
    // own proportions.
    const glm::mat4 muzzle = glm::translate(b.weapon, {0, 0.03f, 0.62f});
    const Color flash{1.0f, 0.75f, 0.3f, 1};
    add(Primitive::Sphere, glm::scale(muzzle, glm::vec3{0.12f}), flash, Surface::Glow);
    add(Primitive::Box, glm::scale(glm::rotate(muzzle, 0.8f, {0, 0, 1}), {0.3f, 0.03f, 0.08f}),
        flash, Surface::Glow);
  }
  // The shadow stays at the root's height and slides from the feet to below the hips as the body
  // falls, growing from 0.45 to 0.95.
  const glm::vec3 feet = point(root, {0, 0, 0});
  const float lying = std::clamp(f.pose.fall, 0.0f, 1.0f);
  frame.blobs.push_back({feet + (point(b.pelvis, {0, 0, 0}) - feet) * glm::vec3{1, 0, 1} * lying,
                         0.45f + 0.5f * lying});
}

}  // namespace render
}  // namespace engine
