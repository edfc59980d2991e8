// Transforms: parent and child poses, reparenting, lookAt, euler angles in degrees, the
// axes of a turned object, and slerp.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>
#include <string>

#include "engine/core/World.h"

namespace {

using engine::SceneObject;
using engine::Transform;
namespace math = engine::math;

// Checks transforms and rotation maths against poses worked out by hand. Most suites are tables of
// cases: a test builds one or two objects through the fixture's make(), sets a pose, and compares
// what is read back using near() for vectors and sameTurn() for rotations. Those two return
// assertion results, so a failure prints the values and not just "false". The tolerance here is a
// distance in world units, and angles compared as vectors pass a wider one.
constexpr float kEps = 1e-4f;

::testing::AssertionResult near(const glm::vec3& actual, const glm::vec3& expected,
                                float eps = kEps) {
  if (glm::distance(actual, expected) <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << glm::to_string(actual) << " is not " << glm::to_string(expected);
}

// Same rotation (q and -q are the same turn).
::testing::AssertionResult sameTurn(const glm::quat& a, const glm::quat& b) {
  // The limit is in degrees and applies to the whole turn between the two rotations, not to single
  // axes.
  if (math::angle(a, b) <= 0.05f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << math::angle(a, b) << " degrees";
}

class CoreTransform : public ::testing::Test {
 protected:
  // The transform belongs to an object held by the fixture's world, so the reference stays good
  // while that object exists. Without a parent the object is a root.
  Transform& make(const char* name, Transform* parent = nullptr) {
    return world.createObject(name, parent)->transform();
  }
  engine::World world;
};

// The expected world position is parentPosition + turn(parentEuler) * (parentScale * childLocal).
// In the third case (0, 0, 1) is scaled to (0, 0, 2), turned by yaw 90 to (2, 0, 0) and moved to
// (12, 0, 0).
struct PoseCase {
  glm::vec3 parentPosition, parentEuler;
  float parentScale;
  glm::vec3 childLocal, childWorld;
};

class CoreTransformPose : public CoreTransform, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CoreTransformPose, ChildWorldPoseFollowsItsParent) {
  const PoseCase& c = GetParam();
  Transform& parent = make("Parent");
  parent.setPosition(c.parentPosition);
  parent.setEulerAngles(c.parentEuler);
  parent.setLocalScale(glm::vec3(c.parentScale));
  Transform& child = make("Child", &parent);
  child.setLocalPosition(c.childLocal);
  // The child's own turn must not move it; it only enters the rotation check, where the parent's
  // turn is multiplied on the left.
  child.setLocalEulerAngles({0, 30, 0});
  EXPECT_TRUE(near(child.position(), c.childWorld));
  EXPECT_TRUE(near(parent.transformPoint(c.childLocal), c.childWorld));
  EXPECT_TRUE(near(parent.inverseTransformPoint(c.childWorld), c.childLocal));
  EXPECT_TRUE(
      sameTurn(child.rotation(), math::fromEuler(c.parentEuler) * math::fromEuler({0, 30, 0})));
  // The child keeps its default local scale of 1, so its world scale is the parent's.
  EXPECT_TRUE(near(child.lossyScale(), glm::vec3(c.parentScale)));
  // Setting the world pose finds the same local pose.
  child.setLocalPosition({0, 0, 0});
  // The local position was zeroed first, so this passes only if the call really works back through
  // the parent's move, turn and scale.
  child.setPosition(c.childWorld);
  EXPECT_TRUE(near(child.localPosition(), c.childLocal));
}

INSTANTIATE_TEST_SUITE_P(
    Core, CoreTransformPose,
    ::testing::Values(PoseCase{{0, 0, 0}, {0, 0, 0}, 1, {1, 2, 3}, {1, 2, 3}},
                      PoseCase{{10, 0, 0}, {0, 90, 0}, 1, {0, 0, 1}, {11, 0, 0}},
                      PoseCase{{10, 0, 0}, {0, 90, 0}, 2, {0, 0, 1}, {12, 0, 0}},
                      PoseCase{{0, 5, 0}, {90, 0, 0}, 1, {0, 0, 1}, {0, 4, 0}},
                      PoseCase{{1, 1, 1}, {0, 0, 90}, 1, {1, 0, 0}, {1, 2, 1}},
                      PoseCase{{0, 0, 0}, {0, 180, 0}, 3, {1, 0, 1}, {-3, 0, -3}}));

TEST_F(CoreTransform, SetParentKeepsTheWorldPoseUnlessToldNot) {
  Transform& parent = make("Parent");
  parent.setPosition({1, 0, 0});
  parent.setEulerAngles({0, 90, 0});
  parent.setLocalScale(glm::vec3(2));
  Transform& child = make("Child");
  child.setPosition({3, 0, 0});
  child.setEulerAngles({0, 45, 0});

  child.setParent(&parent);
  EXPECT_EQ(child.parent(), &parent);
  EXPECT_TRUE(near(child.position(), {3, 0, 0}));
  EXPECT_TRUE(sameTurn(child.rotation(), math::fromEuler({0, 45, 0})));
  EXPECT_TRUE(near(child.lossyScale(), glm::vec3(1)));
  // The offset from the parent is (2, 0, 0). Undoing the yaw of 90 gives (0, 0, 2), and dividing
  // by the scale of 2 gives (0, 0, 1). The local yaw is 45 - 90 = -45, read as 315.
  EXPECT_TRUE(near(child.localPosition(), {0, 0, 1}));
  EXPECT_NEAR(child.localEulerAngles().y, 315, 1e-2);

  child.setParent(nullptr);
  EXPECT_EQ(child.parent(), nullptr);
  EXPECT_TRUE(near(child.position(), {3, 0, 0}));

  // With false the local values stay and the world pose changes. Local (3, 0, 0) is scaled to (6,
  // 0, 0), turned to (0, 0, -6) and moved by the parent to (1, 0, -6).
  child.setParent(&parent, false);
  EXPECT_TRUE(near(child.localPosition(), {3, 0, 0}));
  EXPECT_TRUE(near(child.position(), {1, 0, -6}));

  // No cycles: a parent cannot move under its own child.
  parent.setParent(&child);
  // The refused call leaves the parent a root.
  EXPECT_EQ(parent.parent(), nullptr);
}

// The object's own flag stays set throughout; only the combined state follows the parent, and it
// recovers as soon as the object is detached.
TEST_F(CoreTransform, ReparentingUnderAHiddenParentHidesInTheHierarchy) {
  Transform& hidden = make("Hidden");
  hidden.sceneObject()->setActive(false);
  Transform& obj = make("Obj");
  obj.setParent(&hidden);
  EXPECT_TRUE(obj.sceneObject()->activeSelf());
  EXPECT_FALSE(obj.sceneObject()->activeInHierarchy());
  obj.setParent(nullptr);
  EXPECT_TRUE(obj.sceneObject()->activeInHierarchy());
}

class CoreTransformLookAt : public CoreTransform,
                            public ::testing::WithParamInterface<glm::vec3> {};

TEST_P(CoreTransformLookAt, ForwardPointsAtTheTargetWithoutRoll) {
  Transform& parent = make("Parent");
  parent.setPosition({1, 2, 3});
  // The yaw and roll make the parent's axes differ from the world's, so a lookAt that ignored the
  // parent would miss the target or come out tilted.
  parent.setEulerAngles({0, 70, 20});
  Transform& eye = make("Eye", &parent);
  eye.setLocalPosition({0, 1, 0});
  glm::vec3 target = eye.position() + GetParam();
  eye.lookAt(target);
  EXPECT_TRUE(near(eye.forward(), glm::normalize(GetParam())));
  // Looking almost straight up or down leaves no clear level direction for right, so (0, 10, 0)
  // skips the roll check. Otherwise right must be horizontal, and up.y > 0 rules out an
  // upside-down result.
  if (std::abs(glm::normalize(GetParam()).y) < 0.99f) {
    EXPECT_NEAR(eye.right().y, 0, kEps) << "no roll";
    EXPECT_GT(eye.up().y, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Core, CoreTransformLookAt,
                         ::testing::Values(glm::vec3(0, 0, 5), glm::vec3(5, 0, 0),
                                           glm::vec3(0, 0, -5), glm::vec3(-2, 3, 1),
                                           glm::vec3(1, -4, -2), glm::vec3(0, 10, 0)));

struct EulerCase {
  glm::vec3 set, read;
};

class CoreTransformEuler : public CoreTransform, public ::testing::WithParamInterface<EulerCase> {};

// The range is checked first, then each angle by its shortest difference, so 359.999 still matches
// an expected 0. The object has no parent, so local and world angles must agree.
TEST_P(CoreTransformEuler, DegreesRoundTripIntoZeroTo360) {
  Transform& t = make("Obj");
  t.setEulerAngles(GetParam().set);
  glm::vec3 read = t.eulerAngles();
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(read[i], 0) << i;
    EXPECT_LT(read[i], 360) << i;
    EXPECT_NEAR(math::deltaAngle(read[i], GetParam().read[i]), 0, 1e-2)
        << "axis " << i << " of " << glm::to_string(read);
  }
  EXPECT_TRUE(sameTurn(math::fromEuler(read), t.rotation()));
  t.setLocalEulerAngles(GetParam().set);
  EXPECT_TRUE(near(t.localEulerAngles(), read, 1e-2f));
}

// Angles wrap into range, as -30 becomes 330 and 400 becomes 40. A pitch beyond 90 comes back as
// an equal turn: 100 reads as 180 - 100 = 80 with yaw and roll both at 180. At a pitch of exactly
// 90 yaw and roll turn about the same axis, and the whole turn is expected in yaw.
INSTANTIATE_TEST_SUITE_P(
    Core, CoreTransformEuler,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 0, 0}, {30, 0, 0}},
                      EulerCase{{0, 90, 0}, {0, 90, 0}}, EulerCase{{0, 0, 45}, {0, 0, 45}},
                      EulerCase{{10, 20, 30}, {10, 20, 30}},
                      EulerCase{{-30, 45, -60}, {330, 45, 300}},
                      EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{80, 170, 10}, {80, 170, 10}},
                      EulerCase{{0, 360, 0}, {0, 0, 0}}, EulerCase{{45, 400, 0}, {45, 40, 0}},
                      EulerCase{{-80, 0, 0}, {280, 0, 0}}, EulerCase{{100, 0, 0}, {80, 180, 180}},
                      EulerCase{{90, 30, 0}, {90, 30, 0}}));

struct AxesCase {
  glm::vec3 euler, forward, right, up;
};

class CoreTransformAxes : public CoreTransform, public ::testing::WithParamInterface<AxesCase> {};

TEST_P(CoreTransformAxes, ForwardIsZRightIsXUpIsYTurnedByTheAngles) {
  Transform& t = make("Obj");
  t.setEulerAngles(GetParam().euler);
  EXPECT_TRUE(near(t.forward(), GetParam().forward));
  EXPECT_TRUE(near(t.right(), GetParam().right));
  EXPECT_TRUE(near(t.up(), GetParam().up));
  EXPECT_TRUE(near(t.transformDirection({0, 0, 1}), GetParam().forward));
  // Undoing the rotation on the turned right axis must give back plain +x.
  EXPECT_TRUE(near(t.inverseTransformDirection(GetParam().right), {1, 0, 0}));
}

// These cases fix the signs: yaw 90 swings forward from +z to +x, pitch 90 tips it down to -y, and
// roll 90 lifts right from +x to +y.
INSTANTIATE_TEST_SUITE_P(Core, CoreTransformAxes,
                         ::testing::Values(AxesCase{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                                           AxesCase{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                           AxesCase{{0, 180, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                                           AxesCase{{0, -90, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                           AxesCase{{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                           AxesCase{{-90, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                                           AxesCase{{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}));

// The yaws are in degrees, and the last value is the one expected at t.
struct SlerpCase {
  float fromYaw, toYaw, t, yaw;
};

class CoreSlerp : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(CoreSlerp, TurnsTheShortWayAndClampsT) {
  const SlerpCase& c = GetParam();
  glm::quat a = math::fromEuler({0, c.fromYaw, 0});
  glm::quat b = math::fromEuler({0, c.toYaw, 0});
  glm::quat expected = math::fromEuler({0, c.yaw, 0});
  EXPECT_TRUE(sameTurn(math::slerp(a, b, c.t), expected));
  // Without flipping the sign of one end, the blend from 0 to a negated 90 would take the long way
  // and stand at -135 halfway instead of 45.
  EXPECT_TRUE(sameTurn(math::slerp(a, -b, c.t), expected)) << "the same turn, negated";
}

// From 0 to 270 the short way is -90, so halfway is -45, and 350 to 10 passes through 0. A t of 2
// or -1 stops at the nearer end.
INSTANTIATE_TEST_SUITE_P(Core, CoreSlerp,
                         ::testing::Values(SlerpCase{0, 90, 0.5f, 45}, SlerpCase{0, 90, 0, 0},
                                           SlerpCase{0, 90, 1, 90}, SlerpCase{0, 90, 2, 90},
                                           SlerpCase{0, 90, -1, 0}, SlerpCase{0, 270, 0.5f, -45},
                                           SlerpCase{350, 10, 0.5f, 0},
                                           SlerpCase{0, 120, 0.25f, 30}));

// Direction and length are blended separately. Halfway between lengths 2 and 4 the result is 3
// long at 45 degrees, where a straight blend would give (1, 0, 2), only about 2.24 long. A t of
// 1.5 stops at the end vector.
TEST(CoreSlerpVector, InterpolatesDirectionAndLength) {
  EXPECT_TRUE(near(math::slerp(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), 0.5f),
                   glm::vec3(std::sqrt(0.5f), 0, std::sqrt(0.5f))));
  glm::vec3 mid = math::slerp(glm::vec3(2, 0, 0), glm::vec3(0, 0, 4), 0.5f);
  EXPECT_NEAR(glm::length(mid), 3, kEps);
  EXPECT_NEAR(math::angle(mid, glm::vec3(1, 0, 0)), 45, 1e-2);
  EXPECT_TRUE(near(math::slerp(glm::vec3(2, 0, 0), glm::vec3(0, 0, 4), 1.5f), {0, 0, 4}));
}

}  // namespace
