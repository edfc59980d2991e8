/*
 * Gives a preset its camera at creation and leaves the four shot callbacks empty, so that a
 * derived preset overrides just the moments it reacts to.
 */
#include "kits/bullet/AS_ActionPreset.h"

#include "engine/core/TypeInfo.h"
#include "kits/bullet/AS_ActionCamera.h"

namespace kits::bullet {

KORVANE_REGISTER(AS_ActionPreset)

void AS_ActionPreset::describe(engine::TypeInfo<AS_ActionPreset>& t) {
  t.field("ActionCam", &AS_ActionPreset::ActionCam);
}

void AS_ActionPreset::created() {
  // A camera assigned beforehand is kept; with none found, the link stays null.
  if (!ActionCam) ActionCam = sceneObject()->getComponentInParent<AS_ActionCamera>();
}

void AS_ActionPreset::Shoot(AS_Bullet&) {}
void AS_ActionPreset::FirstDetected(AS_Bullet&, engine::SceneObject&, const glm::vec3&) {}
void AS_ActionPreset::TargetDetected(AS_Bullet&, engine::SceneObject&, const glm::vec3&) {}
void AS_ActionPreset::TargetHited(AS_Bullet&, engine::SceneObject&, const glm::vec3&) {}

}  // namespace kits::bullet
