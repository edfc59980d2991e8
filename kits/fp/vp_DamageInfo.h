#pragma once
// One portion of damage dealt to the player: the amount, who dealt it (the object that hit
// and the one behind it, both may be none) and what kind of damage it is.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::fp {

struct vp_DamageInfo {
  enum class DamageType { Unknown, KillZone, Fall, Impact, Bullet, Explosion };

  static void describe(engine::TypeInfo<vp_DamageInfo>& t);

  vp_DamageInfo() = default;
  // The source is also the original source.
  vp_DamageInfo(float damage, engine::SceneObject* source, DamageType type = DamageType::Unknown)
      : Damage(damage), Source(source), OriginalSource(source), Type(type) {}
  vp_DamageInfo(float damage, engine::SceneObject* source, engine::SceneObject* originalSource,
                DamageType type = DamageType::Unknown)
      : Damage(damage), Source(source), OriginalSource(originalSource), Type(type) {}

  float Damage = 0;
  engine::Ref<engine::SceneObject> Source;
  engine::Ref<engine::SceneObject> OriginalSource;
  DamageType Type = DamageType::Unknown;
};

}  // namespace kits::fp
