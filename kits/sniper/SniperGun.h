#pragma once
// One gun of the sniper kit: a magazine of MagazineSize rounds refilled from SpareRounds,
// one shot per FireInterval seconds of game time at most (kept by deadline), a reload of ReloadTime
// seconds, the scope's zoom steps (fields of view, widest first) and its adjustable offset (each
// axis kept within -ScopeOffsetLimit..ScopeOffsetLimit). Shots fire a copy of ProjectilePrefab (as
// the bullet kit's bullet when it is one) from the aim the handler gives. Hiding the gun cancels
// its reload.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Rhythm.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::sniper {

class SniperGun : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<SniperGun>& t);

  int MagazineSize = 5;
  int Rounds = 5;
  int SpareRounds = 20;
  float FireInterval = 1.2f;
  float ReloadTime = 2.5f;
  std::vector<float> ZoomFieldsOfView{20, 10, 5};
  glm::vec2 ScopeOffset{0, 0};
  float ScopeOffsetLimit = 10;
  engine::Ref<engine::SceneObject> ProjectilePrefab;

  // Fires from `position` along `rotation` when loaded, not reloading and the interval has
  // passed; true when a shot was fired.
  bool Shoot(const glm::vec3& position, const glm::quat& rotation, engine::SceneObject* owner);
  // Starts a reload when the magazine is not full and spare rounds are left.
  bool Reload();
  void CancelReload();
  bool Reloading() const { return reloading_; }
  void AdjustOffset(const glm::vec2& by);

 protected:
  void disabled() override;

 private:
  engine::Sequence reloadSequence();

  engine::Rhythm rhythm_;
  bool reloading_ = false;
  engine::SequenceHandle reload_;
};

}  // namespace kits::sniper
