#pragma once
// Screen touches acting on the UI widgets under them, as a finger or a mouse would: a touch
// that comes down on a shown, enabled, interactable button and lifts on it clicks it; a tap
// on a toggle flips it; a slider follows the finger along its width. The topmost widget
// under the finger takes the touch (the last in scene order, which is drawn last); a shown
// modal panel (Modal) hides every widget before it from touches. Runs at
// the start of every frame, before the per-frame updates, also while the game is paused.
#include <map>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine::ui {

class Button;

// The widget a touch at `p` (screen pixels) would take: the topmost usable button, toggle or
// slider under it that no modal panel hides; nullptr when none.
Component* widgetAt(World& world, glm::vec2 p);

class PointerInput : public WorldSystem {
 public:
  explicit PointerInput(World& world) : world_(world) {}

  void fixedStep(double deltaTime) override;
  void sceneUnloading() override {
    held_.clear();
    focus_ = {};
    sunk_ = {};
  }

  // The button a finger is holding down now (nullptr when none): drawn pressed.
  const Button* pressedButton() const;
  // How far `button` is sunk in, 0 (at rest) to 1: it goes in within kPressIn seconds of a
  // finger coming down on it and springs back within kPressOut seconds of the finger
  // leaving (game time unscaled, so it moves while the game is paused too).
  float pressDepth(const Button* button) const;
  // The button that is sunk in now, when one is (see pressDepth).
  const Button* sunkButton() const;
  static constexpr double kPressIn = 0.06, kPressOut = 0.15;
  // The button a game controller's d-pad rests on (nullptr when none or gone): drawn marked.
  Button* focusedButton() const;
  void setFocus(Button* button);
  // How many clicks, toggle flips and slider moves touches have made (tools, tests).
  int actions() const { return actions_; }

 private:
  World& world_;
  std::map<int, Ref<Component>> held_;  // finger id -> the widget it came down on
  Ref<Component> focus_;
  int actions_ = 0;
  // The button last pressed and when its press began and ended (ended < began: held).
  Ref<Component> sunk_;
  double sunkAt_ = 0, releasedAt_ = -1;
};

}  // namespace engine::ui
