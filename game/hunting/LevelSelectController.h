#pragma once
// The hunting level panel: opens the level buttons of the chosen mode up to its saved
// progress, selects and highlights the newest playable level (the last button once every
// level of the kind is done), stores a tapped level as the choice and loads "Gameplay".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

class LevelSelectController : public engine::Behaviour {
 public:
  static constexpr const char* kGameplayScene = "Gameplay";

  static void describe(engine::TypeInfo<LevelSelectController>& t);

  engine::Ref<engine::SceneObject> SniperSelect;
  engine::Ref<engine::SceneObject> AssaultSelect;
  std::vector<engine::Ref<engine::SceneObject>> SniperLevels;
  std::vector<engine::Ref<engine::SceneObject>> AssaultLevels;
  engine::Ref<engine::SceneObject> LoadingScreen;

  void SelectLevel(int level);
  void GoHunt();

 protected:
  void enabled() override;

 private:
  struct Kind {
    std::vector<engine::Ref<engine::SceneObject>>* buttons;
    int progress;
  };
  bool kind(Kind& out);
  static void highlight(const engine::Ref<engine::SceneObject>& button, bool on);
};
