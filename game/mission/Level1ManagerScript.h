#pragma once
// An objective text that types itself out before play begins: on its first frame the
// objective menu shows and, after 2 s, the objective string appears one character every
// 0.09 s with a click each; when it is complete, or at the next step after SkipEverything(),
// StartGame() places the player at the spawn point and hides the extra camera.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class TypeInfo;
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

class Level1ManagerScript : public engine::Behaviour {
 public:
  static constexpr double kTypingDelaySeconds = 2;
  static constexpr double kCharacterSeconds = 0.09;

  static void describe(engine::TypeInfo<Level1ManagerScript>& t);

  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::SceneObject> playerspawnpoint;
  engine::Ref<engine::SceneObject> extracamera;
  engine::Ref<engine::SceneObject> ObjectiveMenu;
  engine::Ref<engine::ui::Text> ObjectiveText;
  std::string ObjectiveTextString;
  engine::Ref<engine::AudioSource> GameSounds;
  std::string clickSound;
  bool ObjectiveFinish = true;

  void ActivateObjectiveScene();
  void SkipEverything();
  void StartGame();

 protected:
  void started() override;

 private:
  engine::Sequence typing(std::string text);
};
