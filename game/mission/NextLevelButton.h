#pragma once
// The NEXT button of the level-complete panel: plays the next open level of the chapter
// being played, beside the panel's restart and menu buttons. It sits on the panel: when the
// panel shows, the button (`Button`) shows only if the chapter has a next level and it is
// open (finishing the newest open level opens the next one, as the progress rule says).
// `PlayNext` stores that level as the chapter's level buttons do and loads the chapter again.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

class NextLevelButton : public engine::Behaviour {
 public:
  static constexpr int kLastLevel = 39;

  static void describe(engine::TypeInfo<NextLevelButton>& t);

  engine::Ref<engine::SceneObject> Button;

  // The level after the one picked in the running chapter, when there is one and it is (or
  // the completed level opens it) open; nothing otherwise.
  static std::optional<int> nextOpenLevel();
  void PlayNext();

 protected:
  void enabled() override;
};
