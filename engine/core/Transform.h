#pragma once
// Position, rotation and scale of an object relative to its parent; Y up, forward +Z,
// left-handed, euler angles in degrees (applied Z, then X, then Y).
#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class TypeDescription;
template <class T>
class TypeInfo;

class Transform : public Component {
 public:
  static void describe(TypeInfo<Transform>&);

  glm::vec3 localPosition() const { return localPosition_; }
  // Setting a value equal to the current one (bit for bit) changes nothing, not even the
  // version: caches stay valid.
  void setLocalPosition(const glm::vec3& p) { assign(localPosition_, p); }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q) { assign(localRotation_, glm::normalize(q)); }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s) { assign(localScale_, s); }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;
  void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 transformDirection(const glm::vec3& local) const;
  glm::vec3 inverseTransformDirection(const glm::vec3& world) const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  // Turns so that forward points at the target, with `worldUp` as the up hint.
  void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
  void lookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0});
  // Rotates by euler angles in degrees, about local axes (self) or world axes.
  void rotate(const glm::vec3& degrees, bool relativeToSelf = true);
  void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void translate(const glm::vec3& delta, bool relativeToSelf = true);

  Transform* parent() const { return parent_; }
  // Moves under a new parent (nullptr: the scene root); keeps the world pose unless told not to.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  // Finds a descendant by a path of names ("Panel/Button").
  Transform* find(const std::string& path) const;
  bool isChildOf(const Transform& other) const;
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);

  // Grows whenever this transform or one of its ancestors has moved, turned, scaled or
  // changed parent since; caches of world-space values compare it.
  // Counts a pose watcher in (delta 1) or out (-1) of this transform and its ancestors.
  void watchPose(int delta);
  // Takes the report of a moved pose (see World::takeMovedPoses).
  void clearPoseReport() { poseReported_ = false; }
  std::uint32_t poseWatchers() const { return poseWatchers_; }
  std::uint64_t chainVersion() const {
    std::uint64_t v = version_;
    for (const Transform* t = parent_; t; t = t->parent_) v = v > t->version_ ? v : t->version_;
    return v;
  }

 private:
  friend class SceneObject;
  friend class World;
  glm::vec3 localPosition_{0, 0, 0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t version_ = 0;
  // World position and rotation as last computed, with the chain version they belong to.
  mutable glm::vec3 worldPosition_{0, 0, 0};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable std::uint64_t positionVersion_ = ~std::uint64_t(0);
  mutable std::uint64_t rotationVersion_ = ~std::uint64_t(0);
  // Pose watchers (the physics scene's colliders) on this object or below: a change of this
  // transform's pose is reported to the world once until the watcher takes the reports.
  std::uint32_t poseWatchers_ = 0;
  bool poseReported_ = false;
  void touch() {
    version_ = ++changes_;
    if (poseWatchers_ && !poseReported_) reportPose();
  }
  void reportPose();
  template <class V>
  void assign(V& field, const V& value) {
    if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
    field = value;
    touch();
  }
  static inline std::uint64_t changes_ = 0;
};

// Math helpers with the engine's conventions.
namespace math {
glm::quat fromEuler(const glm::vec3& degrees);
glm::vec3 toEuler(const glm::quat& q);
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);
glm::vec3 slerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
float lerp(float a, float b, float t);
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float angle(const glm::quat& a, const glm::quat& b);  // degrees
float angle(const glm::vec3& a, const glm::vec3& b);  // degrees
float clamp01(float v);
float deltaAngle(float current, float target);  // degrees, -180..180
}  // namespace math

}  // namespace engine
