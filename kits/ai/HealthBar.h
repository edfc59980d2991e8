#pragma once
// A health bar: fills its image with the health fraction of the character it shows, every
// frame after movement. An empty target or a target without health leaves the bar as it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Image.h"

namespace kits::ai {

class HealthBar : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<HealthBar>& t);

  engine::Ref<engine::SceneObject> Target;  // the character shown
  engine::Ref<engine::ui::Image> Fill;      // none: the image on this object

  // Health over maximum health of the target (1 when it has no health or no maximum).
  float fraction() const;

 protected:
  void afterUpdate() override;
};

}  // namespace kits::ai
