/*
 * Builds the world in which the bullet tests run and turns the kit's calls into lists they can
 * compare. SetUp assembles the camera rig while it is inactive and activates it once its preset is
 * in place, then prepares an inactive bullet as the template for each round fired. Settings
 * changed through bulletSettings() therefore belong before fire(). The hit observer is shared by
 * all bullets, so SetUp stores the current one and TearDown puts it back.
 */
#pragma once
// Shared pieces of the bullet-camera kit tests: a preset that records the moments it hears,
// a hit receiver that records its hits, and a scene with an action camera and a bullet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "kits/bullet/AS_ActionCamera.h"
#include "kits/bullet/AS_ActionPreset.h"
#include "kits/bullet/AS_Bullet.h"
#include "kits/bullet/AS_HitReceiver.h"

// Each override passes its moment to record(), so the order of the list is the order in which the
// kit made the calls.
class BulletTestRecordingPreset : public kits::bullet::AS_ActionPreset {
 public:
  static void describe(engine::TypeInfo<BulletTestRecordingPreset>& t) {
    t.base<kits::bullet::AS_ActionPreset>();
  }
  // The frame number lets a test measure the time between two moments. Shoot has no target yet, so
  // its target is empty and its point zero.
  struct Moment {
    std::string what;
    std::string target;
    glm::vec3 point{0, 0, 0};
    std::uint64_t frame = 0;
  };
  void Shoot(kits::bullet::AS_Bullet& bullet) override { record("Shoot", bullet, nullptr, {}); }
  void FirstDetected(kits::bullet::AS_Bullet& b, engine::SceneObject& t,
                     const glm::vec3& p) override {
    record("FirstDetected", b, &t, p);
  }
  void TargetDetected(kits::bullet::AS_Bullet& b, engine::SceneObject& t,
                      const glm::vec3& p) override {
    record("TargetDetected", b, &t, p);
  }
  void TargetHited(kits::bullet::AS_Bullet& b, engine::SceneObject& t,
                   const glm::vec3& p) override {
    record("TargetHited", b, &t, p);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Moment& m : moments) out.push_back(m.what);
    return out;
  }
  std::vector<Moment> moments;

 private:
  void record(const char* what, kits::bullet::AS_Bullet&, engine::SceneObject* target,
              const glm::vec3& point) {
    // Keeps the target's name and not a pointer, so a moment can still be read after its target
    // has been destroyed.
    moments.push_back({what, target ? target->name : "", point, world().frameCount()});
  }
};

class BulletTestHitLog : public kits::bullet::AS_HitReceiver {
 public:
  static void describe(engine::TypeInfo<BulletTestHitLog>& t) {
    t.base<kits::bullet::AS_HitReceiver>();
  }
  void OnHit(const engine::RayHit& hit, kits::bullet::AS_Bullet& bullet) override {
    points.push_back(hit.point);
    damages.push_back(bullet.Damage);
    // The base reaction still runs, so logging a hit does not replace what the kit does with it.
    AS_HitReceiver::OnHit(hit, bullet);
  }
  std::vector<glm::vec3> points;
  std::vector<int> damages;
};

namespace bullet_test {

// Compares each axis on its own, so a failure names the axis that is off; the full distance may
// slightly exceed tol.
inline void expectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what,
                       float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

// An action camera with one recording preset, a player camera, and bullets fired along +Z
// from the origin at one unit per frame. The game's hit observer is set aside.
class BulletScene : public ::testing::Test {
 protected:
  void SetUp() override {
    previousObserver = kits::bullet::AS_Bullet::setHitObserver(nullptr);
    engine::SceneObject* player = world.createObject("PlayerCamera");
    player->tag = "MainCamera";
    playerCamera = player->addComponent<engine::Camera>();

    // Stays inactive until the camera, its preset list and its field of view are set, so
    // activation finds a complete rig.
    engine::SceneObject* rig = world.createObjectInactive("ActionCamera");
    rigCamera = rig->addComponent<engine::Camera>();
    rigCamera->fieldOfView = 60;
    camera = rig->addComponent<kits::bullet::AS_ActionCamera>();
    camera->EveryShot = true;  // the kill-shot choice has tests of its own
    preset = rig->addComponent<BulletTestRecordingPreset>();
    camera->Presets.emplace_back(preset);
    world.activateNew(*rig);

    bulletTemplate = world.createObject("Bullet");
    // An inactive template neither flies nor ages, and stays available for the whole test.
    bulletTemplate->setActive(false);
    auto* b = bulletTemplate->addComponent<kits::bullet::AS_Bullet>();
    // 60 units per second at 60 frames per second give one unit per frame.
    b->Speed = 60;
  }
  void TearDown() override { kits::bullet::AS_Bullet::setHitObserver(previousObserver); }

  kits::bullet::AS_Bullet* fire(glm::vec3 from = {0, 0, 0}, engine::SceneObject* owner = nullptr) {
    // glm takes w first, so this is the identity rotation and the round flies along +Z. The
    // returned pointer is valid only while the bullet lives; hold it in an engine::Ref if frames
    // will run.
    return kits::bullet::AS_Bullet::Fire(*bulletTemplate, from, glm::quat(1, 0, 0, 0), owner);
  }
  kits::bullet::AS_Bullet& bulletSettings() {
    return *bulletTemplate->getComponent<kits::bullet::AS_Bullet>();
  }

  engine::SceneObject* box(const std::string& name, glm::vec3 at, glm::vec3 size,
                           const std::string& tag = "Untagged") {
    engine::SceneObject* g = world.createObject(name);
    g->tag = tag;
    g->transform().setPosition(at);
    // The size is the full extent around the centre, so the face a round meets is half the depth
    // nearer: a box at z 10.5 with depth 0.1 is hit at 10.45.
    g->addComponent<engine::BoxCollider>()->size = size;
    return g;
  }

  engine::World world;
  engine::Camera* playerCamera = nullptr;
  engine::Camera* rigCamera = nullptr;
  kits::bullet::AS_ActionCamera* camera = nullptr;
  BulletTestRecordingPreset* preset = nullptr;
  engine::SceneObject* bulletTemplate = nullptr;
  kits::bullet::AS_Bullet::HitObserver previousObserver;
};

}  // namespace bullet_test
