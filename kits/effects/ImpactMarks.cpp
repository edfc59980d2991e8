#include "kits/effects/ImpactMarks.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Transform.h"

namespace kits::effects {

namespace {
constexpr const char* kCharacterTag = "Enemy";
constexpr const char* kPlayerTag = "Player";
}  // namespace

std::optional<ImpactKind> ImpactMarks::kindFor(const engine::SceneObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    const engine::SceneObject& o = *t->sceneObject();
    if (o.compareTag(kPlayerTag)) return std::nullopt;
    if (o.compareTag(kCharacterTag)) return ImpactKind::Flesh;
  }
  return ImpactKind::Scenery;
}

void ImpactMarks::record(engine::World& world, engine::SceneObject& struck, glm::vec3 point,
                         glm::vec3 normal, glm::vec3 direction, double time) {
  const std::optional<ImpactKind> kind = kindFor(struck);
  if (!kind) return;
  const float flight = glm::length(direction);
  direction = flight > 1e-6f ? direction / flight : glm::vec3{0, 0, 1};
  const float facing = glm::length(normal);
  normal = facing > 1e-6f ? normal / facing : -direction;

  // Into the object's space: the point through the inverse matrix, the normal through the
  // transpose of the matrix (the inverse transpose of the inverse), so that a scaled object
  // keeps the normal at right angles to its surface.
  const glm::mat4 toWorld = struck.transform().localToWorldMatrix();
  // An object scaled to nothing has no inside to hold a mark in.
  if (!(std::abs(glm::determinant(glm::mat3(toWorld))) > 1e-12f)) return;
  const glm::mat4 toLocal = glm::inverse(toWorld);
  Impact impact;
  impact.kind = *kind;
  impact.time = time;
  impact.struck = &struck;
  impact.localPoint = glm::vec3(toLocal * glm::vec4(point, 1));
  impact.localNormal = glm::normalize(glm::transpose(glm::mat3(toWorld)) * normal);
  impact.direction = direction;

  ImpactMarks& marks = world.system<ImpactMarks>();
  impact.serial = marks.serial_++;
  if (*kind == ImpactKind::Flesh)
    marks.wounds_.push(std::move(impact));
  else
    marks.holes_.push(std::move(impact));
}

void ImpactMarks::sceneUnloading() {
  holes_.clear();
  wounds_.clear();
}

}  // namespace kits::effects
