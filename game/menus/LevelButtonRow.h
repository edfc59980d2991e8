#pragma once
// What the six level-button rows of the chapter panel share: each time a row is enabled it
// opens the chapter's level buttons 0 up to the chapter's progress value (shown, image on,
// interactable) and stores each as the chapter's selected level, so the highest open level
// is selected until a button says otherwise. A level button stores its level index.
// Buttons above the progress value keep the state the scene gave them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

class LevelButtonRow : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> PistolLevels;  // level buttons, by level index
  engine::Ref<engine::SceneObject> LoadingScreen;

  // Level button handler: stores i as the chapter's selected level.
  virtual void SelectLevel(int i);
  // The loading screen shown by the rows that have one.
  void showLoadingScreen();

  // The row's chapter (an index of chapter_progress).
  virtual int chapter() const = 0;

  // Fields and the level-button operation of every row.
  template <class Row>
  static void describeRow(engine::TypeInfo<Row>& t) {
    using Buttons = std::vector<engine::Ref<engine::SceneObject>>;
    using Screen = engine::Ref<engine::SceneObject>;
    t.field("PistolLevels", static_cast<Buttons Row::*>(&LevelButtonRow::PistolLevels))
        .field("LoadingScreen", static_cast<Screen Row::*>(&LevelButtonRow::LoadingScreen))
        .operation("SelectLevel", &LevelButtonRow::SelectLevel);
  }

 protected:
  void enabled() override;
  // The chapter's progress value (the highest open level).
  int progress() const;
};
