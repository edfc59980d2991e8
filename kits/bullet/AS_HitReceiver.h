#pragma once
// Base of the components that take a bullet's hit on their collider (a character's head or
// body, a breakable prop). The bullet calls OnHit on every receiver on the collider's object
// first at each hit. The base plays the receiver's hit sound at the hit point; derived
// receivers do their own part and then call it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/physics/RayHit.h"

namespace kits::bullet {

class AS_Bullet;

class AS_HitReceiver : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AS_HitReceiver>& t);

  // The character (or prop) this collider belongs to; none: the top of this object's
  // hierarchy, found when the receiver is created.
  engine::Ref<engine::SceneObject> RootObject;
  std::string HitSound;      // clip played at the hit point; empty: none
  float HitSoundLength = 1;  // seconds the clip lasts

  // `hit` is valid for the call only.
  virtual void OnHit(const engine::RayHit& hit, AS_Bullet& bullet);

 protected:
  void created() override;
};

}  // namespace kits::bullet
