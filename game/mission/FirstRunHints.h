#pragma once
// First-run hints of Mission mode: the first time the touch controls come on (the store has no
// "hintsShown" yet), a line at the top of the screen tells the new player, one after the
// other, how to move, look, fire and switch weapon. Each hint gives way when the player does
// it (or after `HintSeconds`); the SKIP button ends them at once. Once they are over, or
// skipped, "hintsShown" = 1 and they never come again.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Text.h"

class FirstRunHints : public engine::Behaviour {
 public:
  static constexpr const char* kShownKey = "hintsShown";
  static void describe(engine::TypeInfo<FirstRunHints>& t);

  engine::Ref<engine::SceneObject> Controls;  // the touch controls root
  engine::Ref<engine::SceneObject> Panel;     // the hint line and the skip button
  engine::Ref<engine::ui::Text> HintText;
  float HintSeconds = 6;

  static const std::vector<std::string>& hints();
  // The hint shown now, -1 for none.
  int current() const { return current_; }
  void Skip();

 protected:
  void update() override;

 private:
  bool done(int hint) const;
  void show(int hint);
  void finish();

  int current_ = -1;
  bool over_ = false;
  double shownAt_ = 0;
  int weaponAtStart_ = -1;
};
