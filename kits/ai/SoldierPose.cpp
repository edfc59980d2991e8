/*
 * Turns what a soldier is doing into joint values, without keeping any state between frames.
 * poseSoldiers gathers a SoldierMoment from the motor, the AI and the body parts of each figure,
 * and soldierPose computes the pose from that alone. The pose is built in layers: death replaces
 * everything, otherwise a moving or standing base is laid down, aiming overwrites the arms, and
 * recoil and flinches are subtracted at the end.
 */
#include "kits/ai/SoldierPose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Figure.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/SoldierAI.h"

namespace kits::ai {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kStrideMetres = 1.5f;  // ground covered by one cycle of both legs
constexpr float kRunSpeed = 2.3f;      // from this speed on the soldier runs
constexpr double kRecoilSeconds = 0.15;
constexpr double kFlinchSeconds = 0.35;

// 1 at the start of a reaction, easing to 0 after `length`; 0 when it never happened.
float fade(double since, double length) {
  // The square makes the reaction drop quickly at first: halfway through, t is 0.5 and 0.25 of it
  // is left.
  if (since < 0 || since >= length) return 0;
  const float t = float(since / length);
  return (1 - t) * (1 - t);
}

// A negative moment means "never" and becomes -1, which fade turns into no reaction.
double since(double now, double at) {
  return at < 0 ? -1 : now - at;
}

}  // namespace

engine::FigurePose soldierPose(const SoldierMoment& m) {
  engine::FigurePose p;
  if (m.dead) {
    const float t = std::clamp(float(m.sinceDeath / kDeathFallSeconds), 0.0f, 1.0f);
    // Falling speeds up like a body giving way; the knees buckle first.
    p.fall = t * t;
    // The sine is 0 at both ends, so the knees bend most halfway (0.4 s, where the fall is only at
    // 0.25) and are straight again once the body lies.
    p.knee[0] = p.knee[1] = 0.5f * std::sin(kPi * t);
    p.headPitch = -0.5f * t;
    p.shoulder[0] = p.shoulder[1] = 0.6f * t;
    p.elbow[0] = 0.3f * t;
    return p;
  }
  const float t = float(m.time);
  if (m.moving && m.speed > 0) {
    const bool run = m.speed >= kRunSpeed;
    // At 1.5 m/s this is one full cycle per second. It comes from absolute time, so no phase has
    // to be stored for each soldier.
    const float phase = 2 * kPi * t * m.speed / kStrideMetres;
    const float swing = run ? 0.75f : 0.45f;
    const float s = std::sin(phase);
    p.hip[0] = swing * s;
    p.hip[1] = -swing * s;
    // Clipping the cosine at 0 keeps a knee from bending the wrong way, and the opposite signs let
    // one knee bend while the other is straight.
    p.knee[0] = (run ? 1.1f : 0.6f) * std::max(0.0f, -std::cos(phase));
    p.knee[1] = (run ? 1.1f : 0.6f) * std::max(0.0f, std::cos(phase));
    p.lean = run ? 0.25f : 0.06f;
    p.shoulder[0] = -0.5f * swing * s;
    p.shoulder[1] = 0.3f + 0.2f * swing * s;
    p.elbow[0] = p.elbow[1] = run ? 1.2f : 0.5f;
    p.weaponRaise = 0;
  } else {
    // Standing: a slow breath.
    p.lean = 0.02f * std::sin(t * 1.7f);
    p.shoulder[1] = 0.35f;
    p.elbow[0] = p.elbow[1] = 0.4f;
    p.shoulder[0] = 0.15f;
  }
  // Only arms, weapon and head are overwritten, so a soldier aiming on the move keeps its stride.
  if (m.aiming) {
    p.weaponRaise = 1;
    p.shoulder[0] = 1.35f;
    p.elbow[0] = 0.15f;
    p.shoulder[1] = 1.05f;
    p.elbow[1] = 0.9f;
    p.headPitch = 0.1f;
    // Kneeling sets the hips, so it is limited to standing figures; otherwise it would replace the
    // leg swing.
    if (m.crouchToAim && !m.moving) {
      p.crouch = 0.7f;
      p.lean = 0.12f;
      p.hip[0] = 0.5f;   // the left knee up
      p.hip[1] = -0.2f;  // the right knee down
    }
  }
  const float recoil = fade(m.sinceShot, kRecoilSeconds);
  p.recoil = recoil;
  p.lean -= 0.06f * recoil;
  // This must follow the aiming block, which assigns headPitch: a fresh head hit while aiming
  // gives 0.1 - 0.7 = -0.6.
  p.headPitch -= 0.7f * fade(m.sinceHeadHit, kFlinchSeconds);
  p.lean -= 0.35f * fade(m.sinceBodyHit, kFlinchSeconds);
  return p;
}

void poseSoldiers(engine::World& world) {
  const double now = world.time();
  for (engine::Figure* figure : world.findObjectsOfType<engine::Figure>()) {
    if (!figure->isActiveAndEnabled()) continue;
    engine::SceneObject& g = *figure->sceneObject();
    const auto* motor = g.getComponent<CharacterMotor>();
    if (!motor) continue;
    SoldierMoment m;
    m.time = now;
    m.dead = motor->isDead();
    m.sinceDeath = m.dead ? std::max(0.0, since(now, motor->diedAt())) : 0;
    m.moving = motor->isMoving();
    m.speed = motor->Speed;
    m.crouchToAim = figure->crouchToAim;
    if (const auto* ai = g.getComponent<SoldierAI>()) {
      m.aiming = ai->SeesTarget;
      m.sinceShot = since(now, ai->lastShotTime());
    }
    // Only direct children are looked at, not parts nested deeper.
    for (engine::Transform* child : g.transform().children())
      if (const auto* part = child->sceneObject()->getComponent<BodyPart>()) {
        double& slot = part->IsBodyShot ? m.sinceBodyHit : m.sinceHeadHit;
        const double s = since(now, part->lastHitTime());
        // The most recent hit of each kind wins: body parts hit 0.3 s and 0.1 s ago leave 0.1.
        if (s >= 0 && (slot < 0 || s < slot)) slot = s;
      }
    figure->pose = soldierPose(m);
  }
}

}  // namespace kits::ai
