#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr double kArriveEpsilon = 1e-5;  // units
constexpr double kSpeedEpsilon = 1e-9;   // units per second

// Straight-line motion over one frame that follows the continuous profile exactly:
// accelerate at `a` up to `vmax`, cruise, then brake at `a` to rest where the remaining
// distance `s` reaches zero. Working phase by phase keeps arrival times independent of the
// frame step. Returns the distance covered; `v` and `s` are updated.
double advance(double& s, double& v, double vmax, double a, double dt) {
  const double start = s;
  double tau = dt;
  for (int phase = 0; phase < 8 && tau > 0; ++phase) {
    if (s <= kArriveEpsilon) {
      s = 0;
      v = 0;
      break;
    }
    bool braking = v * v >= 2 * a * s * (1 - 1e-9);
    if (braking) {
      if (v <= kSpeedEpsilon) break;  // no acceleration to get going
      // Brake just hard enough to rest at the stopping point (a, unless the point came
      // closer than the agent can stop for).
      double d = v * v / (2 * s);
      double tStop = 2 * s / v;
      if (tau >= tStop) {
        s = 0;
        v = 0;
      } else {
        s -= v * tau - d * tau * tau / 2;
        v -= d * tau;
      }
      break;
    }
    // Below the braking curve, so a > 0 here.
    if (v < vmax - kSpeedEpsilon) {
      double tTop = (vmax - v) / a;
      double tCurve = (-2 * v + std::sqrt(2 * v * v + 4 * a * s)) / (2 * a);
      double t = std::min({tTop, tCurve, tau});
      s -= v * t + a * t * t / 2;
      v += a * t;
      if (t == tTop) v = vmax;
      if (t == tCurve) v = std::sqrt(2 * a * std::max(s, 0.0));
      tau -= t;
    } else if (v > vmax + kSpeedEpsilon) {
      // Top speed was lowered: slow down to it (this never crosses the braking curve).
      double tTop = (v - vmax) / a;
      double t = std::min(tTop, tau);
      s -= v * t - a * t * t / 2;
      v -= a * t;
      if (t == tTop) v = vmax;
      tau -= t;
    } else {
      v = vmax;
      if (v <= kSpeedEpsilon) break;
      double t = std::clamp(s / v - v / (2 * a), 0.0, tau);
      s -= v * t;
      tau -= t;
    }
  }
  s = std::max(s, 0.0);
  return start - s;
}

glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}

}  // namespace

bool NavAgent::setDestination(const glm::vec3& target) {
  destination_ = target;
  hasPath_ = true;
  return true;
}

float NavAgent::remainingDistance() const {
  if (!hasPath_) return 0;
  return glm::length(flat(destination_) - flat(transform()->position()));
}

bool NavAgent::arrived() const {
  return hasPath_ && currentSpeed_ == 0 &&
         remainingDistance() <= std::max(stoppingDistance, 0.0f) + kArriveEpsilon * 10;
}

bool NavAgent::warp(const glm::vec3& position) {
  transform()->setPosition(position);
  resetPath();
  return true;
}

void NavAgent::resetPath() {
  hasPath_ = false;
  currentSpeed_ = 0;
  velocity_ = {0, 0, 0};
}

void NavAgent::disabled() {
  currentSpeed_ = 0;
  velocity_ = {0, 0, 0};
}

void NavAgent::update() {
  const double dt = world().deltaTime();
  if (dt <= 0) return;
  if (!hasPath_ || isStopped) {
    currentSpeed_ = 0;
    velocity_ = {0, 0, 0};
    return;
  }
  Transform& t = *transform();
  glm::vec3 position = t.position();
  glm::vec2 toTarget = flat(destination_) - flat(position);
  double distance = glm::length(toTarget);
  double remaining = distance - std::max(0.0, static_cast<double>(stoppingDistance));
  if (remaining <= kArriveEpsilon || !std::isfinite(remaining)) {
    currentSpeed_ = 0;
    velocity_ = {0, 0, 0};
    return;
  }
  glm::vec2 direction = toTarget / static_cast<float>(distance);
  double covered =
      advance(remaining, currentSpeed_, std::max(0.0f, speed), std::max(0.0f, acceleration), dt);
  if (remaining <= 0) currentSpeed_ = 0;
  glm::vec2 step = direction * static_cast<float>(covered);
  position.x += step.x;
  position.z += step.y;
  t.setPosition(position);
  velocity_ = glm::vec3(direction.x, 0, direction.y) * static_cast<float>(currentSpeed_);
  if (covered > 0) faceMotion(glm::vec3(direction.x, 0, direction.y), dt);
}

void NavAgent::faceMotion(const glm::vec3& direction, double deltaTime) {
  if (angularSpeed <= 0) return;
  Transform& t = *transform();
  glm::quat target = math::lookRotation(direction);
  t.setRotation(
      math::rotateTowards(t.rotation(), target, static_cast<float>(angularSpeed * deltaTime)));
}

}  // namespace engine

namespace engine {

void NavAgent::describe(TypeInfo<NavAgent>& t) {
  t.field("speed", &NavAgent::speed)
      .field("acceleration", &NavAgent::acceleration)
      .field("angularSpeed", &NavAgent::angularSpeed)
      .field("stoppingDistance", &NavAgent::stoppingDistance)
      .field("isStopped", &NavAgent::isStopped)
      .operation("resetPath", &NavAgent::resetPath);
}

}  // namespace engine

KORVANE_REGISTER(engine::NavAgent)
