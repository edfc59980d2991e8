/*
 * Advances the rigidbodies by one step against a shared list of collider entries. Each body first
 * learns the indices of its own entries; kinematic bodies then have their motion measured, and
 * dynamic ones are integrated and moved one after another. Moving a body shifts its entries along
 * with its transform, so bodies handled later in the step meet it at its new place. The positions
 * stored at the end are what the next step measures kinematic motion from.
 */
#include "engine/physics/BodySolver.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Impacts slower than this (units per second) do not bounce, so resting bodies stay put.
constexpr float kBounceThreshold = 1.0f;
constexpr int kMaxSubSteps = 32;
constexpr int kResolvePasses = 4;

float inverseMass(const Rigidbody& b) {
  // The floor keeps a mass of zero or less from dividing by zero or turning pushes around.
  return 1.0f / std::max(b.mass, 1e-6f);
}
}  // namespace

void BodySolver::step(const std::vector<Rigidbody*>& bodies, std::vector<ColliderEntry>& entries,
                      const glm::vec3& gravity, float dt) {
  for (Rigidbody* b : bodies) b->colliders_.clear();
  // Colliders that are not solid are listed too: resolve skips them, but shift has to carry them
  // along.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].body) entries[i].body->colliders_.push_back(i);
  // Kinematic bodies first: dynamic bodies that meet them need their motion.
  for (Rigidbody* b : bodies) {
    if (!b->isKinematic) continue;
    glm::vec3 p = b->transform()->position();
    // A body with no stored position yet counts as still. dt must not be zero here.
    b->motion_ = b->hasLastPosition_ ? (p - b->lastPosition_) / dt : glm::vec3(0);
    b->force_ = b->acceleration_ = glm::vec3(0);
  }
  for (Rigidbody* b : bodies) {
    if (b->isKinematic) continue;
    glm::vec3 v = b->velocity;
    if (b->useGravity) v += gravity * dt;
    v += (b->force_ * inverseMass(*b) + b->acceleration_) * dt;
    b->force_ = b->acceleration_ = glm::vec3(0);
    // Dividing can slow a body but not turn it back: drag 3 at dt 1 leaves a quarter of the speed,
    // where a factor of 1 - drag * dt would give -2.
    if (b->drag > 0) v /= 1.0f + b->drag * dt;
    b->velocity = v;
    b->motion_ = v;
    moveDynamic(*b, entries, dt);
  }
  // Dynamic bodies are recorded as well, so one made kinematic later has a position to measure
  // from.
  for (Rigidbody* b : bodies) {
    b->lastPosition_ = b->transform()->position();
    b->hasLastPosition_ = true;
  }
}

void BodySolver::moveDynamic(Rigidbody& body, std::vector<ColliderEntry>& entries, float dt) {
  // Sub-steps no longer than half the body's thinnest part keep it from tunnelling.
  float thickness = -1;
  for (std::size_t i : body.colliders_) {
    if (!entries[i].solid) continue;
    float t = entries[i].shape.thickness();
    thickness = thickness < 0 ? t : std::min(thickness, t);
  }
  float travel = glm::length(body.velocity) * dt;
  // A travel of 0.9 with a thickness of 0.5 gives ceil(0.9 / 0.25) = 4 sub-steps. Without a solid
  // collider the thickness stays -1 and one step is enough.
  int steps = 1;
  if (thickness > 1e-6f)
    steps = std::clamp(static_cast<int>(std::ceil(travel / (0.5f * thickness))), 1, kMaxSubSteps);
  float subDt = dt / static_cast<float>(steps);
  for (int s = 0; s < steps; ++s) {
    // The velocity is read anew in each sub-step, because resolve may have changed it in the one
    // before.
    shift(body, entries, body.velocity * subDt);
    // Leaving one collider can push the body into another, so the passes repeat until one finds no
    // overlap or the limit is reached.
    for (int pass = 0; pass < kResolvePasses; ++pass)
      if (!resolve(body, entries)) break;
  }
}

bool BodySolver::resolve(Rigidbody& body, std::vector<ColliderEntry>& entries) {
  bool pushed = false;
  float wa = inverseMass(body);
  for (std::size_t own : body.colliders_) {
    if (!entries[own].solid) continue;
    for (std::size_t j = 0; j < entries.size(); ++j) {
      ColliderEntry& other = entries[j];
      if (j == own || !other.solid || other.body == &body || !entries[own].near(other, 0)) continue;
      geom::ContactInfo info;
      if (!geom::contact(entries[own].shape, other.shape, 0, info) || info.separation >= 0)
        continue;
      Rigidbody* ob = other.body && !other.body->isKinematic ? other.body : nullptr;
      float wb = ob ? inverseMass(*ob) : 0;
      // The lighter body gives way more: mass 1 against mass 3 has wa = 1 and wb = 1/3, a share of
      // 0.75. Against anything but a dynamic body wb is 0 and this body takes the whole push.
      float share = wa / (wa + wb);
      glm::vec3 n = info.normal;
      float depth = -info.separation;
      shift(body, entries, n * (depth * share));
      if (ob) shift(*ob, entries, -n * (depth * (1 - share)));
      glm::vec3 otherVelocity(0);
      if (ob)
        otherVelocity = ob->velocity;
      else if (other.body)
        otherVelocity = other.body->motion_;
      else if (other.controller)
        otherVelocity = other.controller->velocity();
      glm::vec3 rel = body.velocity - otherVelocity;
      float vn = glm::dot(rel, n);
      // Only bodies closing in on each other are changed. With vn = -4 and bounciness 0.5 the
      // impact is 1.5 * 4 = 6, so they part at -4 + 6 = 2.
      if (vn < 0) {
        float bounce = -vn > kBounceThreshold ? std::clamp(body.bounciness, 0.0f, 1.0f) : 0.0f;
        float impact = -(1 + bounce) * vn;
        glm::vec3 change = n * impact;
        // Friction grows with the impact but is capped at the sliding speed, so it can stop the
        // slide and not reverse it.
        glm::vec3 tangent = rel - n * vn;
        float slide = glm::length(tangent);
        if (slide > 1e-6f)
          change -= tangent / slide * std::min(slide, std::max(body.friction, 0.0f) * impact);
        body.velocity += change * share;
        if (ob) ob->velocity -= change * (1 - share);
      }
      pushed = true;
    }
  }
  return pushed;
}

void BodySolver::shift(Rigidbody& body, std::vector<ColliderEntry>& entries,
                       const glm::vec3& delta) {
  Transform& t = *body.transform();
  t.setPosition(t.position() + delta);
  for (std::size_t i : body.colliders_) {
    entries[i].shape.translate(delta);
    entries[i].bounds.center += delta;
  }
}

}  // namespace engine
