#pragma once
// The objective dialog a stage shows when it starts: writes the objective and, four seconds
// of game time later, hides the objects listed in LevelObjectDeactive (usually itself).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Text.h"

class LevelObjectScript : public engine::Behaviour {
 public:
  static constexpr double kShowSeconds = 4;

  static void describe(engine::TypeInfo<LevelObjectScript>& t);

  engine::Ref<engine::ui::Text> ObjectiveText;
  std::vector<engine::Ref<engine::SceneObject>> LevelObjectDeactive;

  // Writes the objective and starts the hide countdown.
  void ObjectiveDialogSetter(const std::string& LevelObjective);
  void SetObjectDeactive();

 private:
  engine::Sequence hideLater();
};
