#pragma once
// The small world-space canvas above an enemy: a floating damage number for every accepted
// hit (rising 0.2 units over a second, gone after 1.5 s) and a health bar that shows the
// health before the hit for one second. Text templates are used in turn.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Image.h"

class EnemyCanvasControllerScript : public engine::Behaviour {
 public:
  static constexpr double kTextLifetime = 1.5;
  static constexpr float kTextRise = 0.2f;
  static constexpr float kTextRiseSeconds = 1;
  static constexpr double kBarSeconds = 1;

  static void describe(engine::TypeInfo<EnemyCanvasControllerScript>& t);

  std::vector<engine::Ref<engine::SceneObject>> HitText;  // floating-text templates
  engine::Ref<engine::ui::Image> HealthBar;
  int count = 0;  // template for the next text

  // Shows one floating damage number facing `target` and the bar at fill `HealthPer`.
  void LaunchText(float damage, engine::SceneObject* target, float HealthPer);
  // Hides the bar one second from now (each call is its own sequence).
  void StartDeactive();

  // A damage amount as plain decimal text: 25 -> "25", 12.5 -> "12.5".
  static std::string damageText(float damage);

 private:
  engine::Sequence hideBarLater();
  void launchFloatingText(float damage, engine::SceneObject* target);
};
