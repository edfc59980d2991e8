/*
 * Finds the receiver's root object at creation and answers a hit with a short-lived sound object.
 */
#include "kits/bullet/AS_HitReceiver.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace kits::bullet {

KORVANE_REGISTER(AS_HitReceiver)

void AS_HitReceiver::describe(engine::TypeInfo<AS_HitReceiver>& t) {
  t.field("RootObject", &AS_HitReceiver::RootObject)
      .field("HitSound", &AS_HitReceiver::HitSound)
      .namesClip()
      .field("HitSoundLength", &AS_HitReceiver::HitSoundLength);
}

void AS_HitReceiver::created() {
  if (!RootObject) RootObject = transform()->root()->sceneObject();
}

void AS_HitReceiver::OnHit(const engine::RayHit& hit, AS_Bullet&) {
  if (HitSound.empty()) return;
  // The sound gets its own object, so it does not depend on the struck one surviving. It is built
  // inactive because playWhenEnabled acts on activation, when clip, length and position must
  // already be set.
  engine::SceneObject* sound = world().createObjectInactive("HitSound");
  sound->transform().setPosition(hit.point);
  auto* source = sound->addComponent<engine::AudioSource>();
  source->clip = HitSound;
  source->clipLength = HitSoundLength;
  source->spatialBlend = 1;
  source->playWhenEnabled = true;
  world().activateNew(*sound);
  world().destroy(sound, HitSoundLength);
}

}  // namespace kits::bullet
