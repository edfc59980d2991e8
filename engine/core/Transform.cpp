/*
 * Provides rotation and vector math in degrees, and a tree of transforms that store local
 * position, rotation and scale and derive world values through their parents. World position and
 * rotation are cached against chainVersion(), while scale, point conversion and matrices walk the
 * chain on each call. World setters convert into the parent's space and store through assign();
 * code that writes a local field directly calls touch() afterwards. Changes of parent or sibling
 * order also update the child or root lists and report structureChanged() to the world.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace math {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
// Brings an angle into 0 up to 360, so -90 becomes 270. Values within 1e-4 below 360 snap to 0, so
// rounding noise around zero does not read as almost a full turn.
float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f - 1e-4f) a = 0;
  return a;
}
}  // namespace

glm::quat fromEuler(const glm::vec3& d) {
  glm::quat qx = glm::angleAxis(d.x * kDeg, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(d.y * kDeg, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(d.z * kDeg, glm::vec3(0, 0, 1));
  // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y. toEuler()
  // relies on this order.
  return glm::normalize(qy * qx * qz);
}

glm::vec3 toEuler(const glm::quat& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm matrices are indexed column first; this lets the formulas below use row and column.
  auto at = [&](int row, int col) { return m[col][row]; };
  // In the y-x-z product this element is minus the sine of the pitch. The clamp keeps rounding
  // from pushing asin outside its domain. Pitch comes out between -90 and 90 before wrapping, so
  // -30 is returned as 330.
  float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: roll folds into yaw.
    z = 0;
    // With pitch at 90 only yaw minus roll can be recovered: (90, 50, 20) comes back as (90, 30,
    // 0), the same rotation.
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  return {wrap360(x / kDeg), wrap360(y / kDeg), wrap360(z / kDeg)};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
  // A forward of almost no length has no direction, so the result is the identity rotation.
  if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 u = up;
  // An up vector parallel to forward leaves the roll undefined. World Y replaces it, or Z when
  // forward itself is nearly vertical.
  if (std::abs(glm::dot(glm::normalize(u), f)) > 0.9999f)
    u = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  return glm::normalize(glm::quatLookAtLH(f, u));
}

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

// Turns the direction along the arc while the length changes linearly. Halfway from (2,0,0) to
// (0,4,0) is a vector at 45 degrees with length 3.
glm::vec3 slerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
  glm::vec3 na = a / la, nb = b / lb;
  float dot = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb perpendicular to na, which spans the plane of the turn. It vanishes for
  // parallel or opposite directions, where no plane is defined and lerp takes over.
  glm::vec3 rel = nb - na * dot;
  if (glm::length(rel) < 1e-6f) return lerp(a, b, t);
  rel = glm::normalize(rel);
  return (na * std::cos(theta) + rel * std::sin(theta)) * (la + (lb - la) * t);
}

glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
float lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float moveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot: from 3 towards 10 in steps of 4 gives 7, then
  // 10. A negative maxDelta moves away from the target.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
  glm::vec3 d = target - current;
  float len = glm::length(d);
  // The second test matters for a negative maxDelta, when equal points would otherwise divide by
  // zero below.
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

float angle(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. The cap at 1 keeps
  // acos defined after rounding.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) / kDeg;
}

float angle(const glm::vec3& a, const glm::vec3& b) {
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) / kDeg;
}

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  float a = angle(from, to);
  if (a < 1e-5f) return to;
  // The step becomes a fraction of the whole angle: 30 degrees out of 90 is t = 1/3. slerp clamps
  // t at 0, so a negative step stays at from.
  return slerp(from, to, std::min(1.0f, maxDegrees / a));
}

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float deltaAngle(float current, float target) {
  // fmod leaves a value between -360 and 360, so one correction is enough to take the shorter way:
  // from 350 to 10 gives -340, then 20.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

}  // namespace math

glm::vec3 Transform::localEulerAngles() const {
  return math::toEuler(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& d) {
  assign(localRotation_, math::fromEuler(d));
}

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  const std::uint64_t v = chainVersion();
  // The stored position holds only for the chain version it was computed under.
  if (positionVersion_ != v) {
    worldPosition_ = parent_->transformPoint(localPosition_);
    positionVersion_ = v;
  }
  return worldPosition_;
}

void Transform::setPosition(const glm::vec3& p) {
  assign(localPosition_, parent_ ? parent_->inverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  const std::uint64_t v = chainVersion();
  if (rotationVersion_ != v) {
    // Normalized at each level so that rounding errors do not build up with depth.
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    rotationVersion_ = v;
  }
  return worldRotation_;
}

void Transform::setRotation(const glm::quat& q) {
  assign(localRotation_,
         glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * glm::normalize(q) : q));
}

glm::vec3 Transform::eulerAngles() const {
  return math::toEuler(rotation());
}
void Transform::setEulerAngles(const glm::vec3& d) {
  setRotation(math::fromEuler(d));
}

glm::vec3 Transform::lossyScale() const {
  // A per-axis product that ignores rotations between the levels: parent (2,2,2) and child (1,3,1)
  // give (2,6,2).
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  setPosition(p);
  setRotation(q);
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  // Scale, then rotate, then move; localToWorldMatrix() and inverseTransformPoint() depend on the
  // same order.
  glm::vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->transformPoint(p) : p;
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  // The ancestors are undone first, from the root down, then this transform's own move, rotation
  // and scale.
  glm::vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  glm::vec3 r = glm::inverse(localRotation_) * (p - localPosition_);
  // An axis scaled to zero cannot be inverted; it yields 0 instead of infinity.
  auto safe = [](float v) { return std::abs(v) < 1e-12f ? 0.0f : 1.0f / v; };
  return r * glm::vec3(safe(localScale_.x), safe(localScale_.y), safe(localScale_.z));
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
  return rotation() * local;
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  setRotation(math::lookRotation(dir, worldUp));
}

void Transform::lookAt(const Transform& target, const glm::vec3& worldUp) {
  lookAt(target.position(), worldUp);
}

void Transform::rotate(const glm::vec3& degrees, bool relativeToSelf) {
  glm::quat q = math::fromEuler(degrees);
  if (relativeToSelf) {
    // Multiplying on the right turns about the object's own axes; the other branch multiplies on
    // the left to turn about the world's.
    localRotation_ = glm::normalize(localRotation_ * q);
    touch();
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::length(axis) < 1e-9f) return;
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // The offset from the point is rotated, then the object turns by the same amount and keeps the
  // same side towards the point. Around the origin, 90 degrees about Y takes (1,0,0) to (0,0,-1).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::translate(const glm::vec3& delta, bool relativeToSelf) {
  setPosition(position() + (relativeToSelf ? transformDirection(delta) : delta));
}

void Transform::reportPose() {
  poseReported_ = true;
  if (sceneObject()) world().movedPoses_.emplace_back(this);
}

void Transform::watchPose(int delta) {
  // Each count covers watchers on the transform and below it, so a change is applied to every
  // ancestor too.
  for (Transform* t = this; t; t = t->parent_) {
    KORVANE_ASSERT(delta > 0 || t->poseWatchers_ > 0, "a pose watcher counted out twice");
    t->poseWatchers_ = static_cast<std::uint32_t>(static_cast<int>(t->poseWatchers_) + delta);
  }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  // World values are read before parent_ changes, because these getters go through the old chain.
  glm::vec3 p = position();
  glm::quat r = rotation();
  glm::vec3 s = lossyScale();
  World& w = world();
  // The watchers below move with this transform to its new ancestors.
  for (Transform* t = parent_; t && poseWatchers_; t = t->parent_)
    t->poseWatchers_ -= poseWatchers_;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    w.removeRoot(*sceneObject());
  }
  parent_ = parent;
  touch();
  w.structureChanged();
  if (parent_)
    parent_->children_.push_back(this);
  else
    w.addRoot(*sceneObject());
  // Mirrors the subtraction above, so the new ancestors' counts include this subtree.
  for (Transform* t = parent_; t && poseWatchers_; t = t->parent_)
    t->poseWatchers_ += poseWatchers_;
  // Without this step the local values stay as they are and the object shifts with its new parent.
  if (worldPositionStays) {
    setPosition(p);
    setRotation(r);
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1);
    auto safe = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
    // World scale 6 under a parent scale of 2 gives local 3. Where the parent's scale is zero the
    // world value is kept.
    localScale_ = {safe(s.x, ps.x), safe(s.y, ps.y), safe(s.z, ps.z)};
    touch();
  }
  if (!sceneObject()->constructing_) w.propagateActive(*sceneObject());
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::find(const std::string& path) const {
  const Transform* t = this;
  std::size_t start = 0;
  // Empty parts are skipped, so "/a//b/" finds the same as "a/b" and an empty path returns this
  // transform.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      const Transform* next = nullptr;
      // Takes the first match in sibling order and does not go back to try a later child of the
      // same name.
      for (Transform* c : t->children_)
        if (c->sceneObject()->name == part && !c->sceneObject()->destroyPending()) {
          next = c;
          break;
        }
      if (!next) return nullptr;
      t = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

std::size_t Transform::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
  if (!parent_) {
    const auto& roots = sceneObject()->world().roots();
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), sceneObject()) -
                                    roots.begin());
  }
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index is applied after removal and capped at the end: in A, B, C, moving A to 1 gives B,
    // A, C, and to 9 gives B, C, A.
    list.insert(list.begin() + static_cast<long>(std::min(index, list.size())), this);
  } else {
    World& w = world();
    w.compactRoots();
    auto& roots = w.roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), sceneObject()), roots.end());
    roots.insert(roots.begin() + static_cast<long>(std::min(index, roots.size())), sceneObject());
    w.compactRoots();  // renumbers the roots
  }
  world().structureChanged();
}

}  // namespace engine
