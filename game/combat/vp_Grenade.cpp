/*
 * Runs a thrown grenade from launch to blast. Enabling it starts the lifetime timer and applies
 * the forward impulse; the timer then calls Explode, which gathers the colliders in reach, spawns
 * the effect, hits the enemies and destroys the grenade. The body found at creation is needed for
 * all of this, since enabling does nothing without it.
 */
#include "game/combat/vp_Grenade.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/HitRecord.h"

KORVANE_REGISTER(vp_Grenade)

void vp_Grenade::describe(engine::TypeInfo<vp_Grenade>& t) {
  using G = vp_Grenade;
  t.field("LifeTime", &G::LifeTime)
      .field("RigidbodyForce", &G::RigidbodyForce)
      .field("RigidbodySpin", &G::RigidbodySpin)
      .field("m_Rigidbody", &G::m_Rigidbody)
      .field("m_Source", &G::m_Source)
      .field("m_OriginalSource", &G::m_OriginalSource)
      .field("ObjectSpawn", &G::ObjectSpawn)
      .field("ExplosionSeconds", &G::ExplosionSeconds)
      .field("DamageMethodName", &G::DamageMethodName)
      .field("DoHitMethodName", &G::DoHitMethodName)
      .operation("Explode", &G::Explode);
}

vp_Grenade::vp_Grenade() : DamageMethodName(kits::ai::BodyPart::kHitMessage) {}

float vp_Grenade::scaleInChapter(int chapter) {
  return chapter == 3 || chapter == 4 || chapter == 5 ? 1.0f : 5.0f;
}

void vp_Grenade::created() {
  m_Rigidbody = getComponent<engine::Rigidbody>();
}

void vp_Grenade::enabled() {
  if (!m_Rigidbody) return;
  // Enabling the grenade again restarts its lifetime instead of leaving two timers running.
  timer_.Cancel();
  timer_ = kits::fp::vp_Timer::In(*this, LifeTime, [this] { Explode(); });
  if (RigidbodyForce != 0)
    m_Rigidbody->addForce(transform()->forward() * RigidbodyForce, engine::ForceMode::Impulse);
  // Bodies in this physics do not rotate, so RigidbodySpin has nothing to turn.
}

void vp_Grenade::update() {
  // Read every frame, so the chapter's scale replaces any scale set in the scene.
  const float s = scaleInChapter(engine::Prefs::getInt("w"));
  transform()->setLocalScale({s, s, s});
}

void vp_Grenade::SetSource(engine::SceneObject* source) {
  m_Source = sceneObject();
  m_OriginalSource = source;
}

void vp_Grenade::Explode() {
  // The timer and a call by name can both arrive here; the flag allows only one blast.
  if (exploded_) return;
  exploded_ = true;
  const glm::vec3 at = transform()->position();
  // Gathered before the effect is spawned, so the effect's own colliders are not included.
  // References are kept because the messages sent below may destroy colliders later in the list.
  std::vector<engine::Ref<engine::Collider>> inReach;
  for (engine::Collider* c : engine::Physics::overlapSphere(at, kBlastRadius))
    inReach.emplace_back(c);

  if (ObjectSpawn) {
    engine::SceneObject* effect = world().instantiate(*ObjectSpawn, at, glm::quat(1, 0, 0, 0));
    effect->setActive(true);
    world().destroy(effect, ExplosionSeconds);
  }

  // Every body is pushed along the grenade's forward direction, not outward from the blast.
  const glm::vec3 push = transform()->forward() * kBlastPush;
  for (const engine::Ref<engine::Collider>& ref : inReach) {
    engine::Collider* collider = ref.get();
    if (!collider) continue;  // gone with an earlier hit
    engine::SceneObject& hit = *collider->sceneObject();
    engine::log::info("Hit With " + hit.tag);
    if (!hit.compareTag(kEnemyTag)) continue;
    if (auto* body = hit.getComponent<engine::Rigidbody>())
      body->addForce(push, engine::ForceMode::Impulse);
    kits::ai::HitRecord record;
    // Drawn afresh for each collider, as a whole number from 500 to 999. An enemy with three
    // tagged colliders in reach is sent three records, 1500 to 2997 in total.
    record.damage = static_cast<float>(world().random().range(kMinDamage, kMaxDamageExcluded));
    hit.sendByNameUpwards(DamageMethodName, record);
    sceneObject()->sendByNameUpwards(DoHitMethodName);
  }
  world().destroy(sceneObject());
}
