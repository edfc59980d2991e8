/*
 * Opens the hunting levels of the current mode and keeps the player's choice in GameConstants.
 * When the panel is enabled, modeSelected picks a button list with its saved progress, the buttons
 * up to that progress are opened, and the newest goes through SelectLevel, the same path a tapped
 * level takes. The mode must therefore be set before the panel is shown. GoHunt hands nothing to
 * the scene it loads, because the choice is already stored by then.
 */
#include "game/hunting/LevelSelectController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/state/GameConstants.h"

KORVANE_REGISTER(LevelSelectController)

void LevelSelectController::describe(engine::TypeInfo<LevelSelectController>& t) {
  using L = LevelSelectController;
  t.field("SniperSelect", &L::SniperSelect)
      .field("AssaultSelect", &L::AssaultSelect)
      .field("SniperLevels", &L::SniperLevels)
      .field("AssaultLevels", &L::AssaultLevels)
      .field("LoadingScreen", &L::LoadingScreen)
      .operation("SelectLevel", &L::SelectLevel)
      .operation("GoHunt", &L::GoHunt);
}

// Fills out for modes 0 and 1; with another mode it returns false and leaves out as it was, so
// callers stop there. The list is a pointer to this object's own vector, not a copy.
bool LevelSelectController::kind(Kind& out) {
  if (GameConstants::modeSelected == 0) {
    out = {&SniperLevels, GameConstants::getSniperLevel()};
    return true;
  }
  if (GameConstants::modeSelected == 1) {
    out = {&AssaultLevels, GameConstants::getAssaultLevel()};
    return true;
  }
  return false;
}

void LevelSelectController::highlight(const engine::Ref<engine::SceneObject>& button, bool on) {
  if (!button) return;
  if (auto* animator = button->getComponent<engine::Animator>()) animator->setEnabled(on);
}

void LevelSelectController::enabled() {
  Kind k{};
  if (!kind(k)) return;
  const bool sniper = GameConstants::modeSelected == 0;
  if (SniperSelect) SniperSelect->setActive(sniper);
  if (AssaultSelect) AssaultSelect->setActive(!sniper);
  std::vector<engine::Ref<engine::SceneObject>>& buttons = *k.buttons;
  // With no buttons the index below would be -1 for a progress of 0 or more, and SelectLevel would
  // store it as the choice.
  if (buttons.empty()) return;
  // After the last level of a kind the progress is one past the buttons: the last one stands.
  const int newest = std::min(k.progress, static_cast<int>(buttons.size()) - 1);
  // Progress 2 opens buttons 0, 1 and 2; later buttons are not touched here.
  for (int i = 0; i <= newest; ++i) {
    const auto& button = buttons[static_cast<std::size_t>(i)];
    if (!button) continue;
    if (auto* image = button->getComponent<engine::ui::Image>()) image->setEnabled(true);
    if (auto* press = button->getComponent<engine::ui::Button>()) press->interactable = true;
    if (button->transform().childCount() > 0)
      button->transform().child(0)->sceneObject()->setActive(false);
  }
  SelectLevel(newest);
}

void LevelSelectController::SelectLevel(int level) {
  GameConstants::levelSelected = level;
  Kind k{};
  if (!kind(k)) return;
  if (GameConstants::modeSelected == 0)
    GameConstants::setSniperLevelSelected(level);
  else
    GameConstants::setAssaultLevelSelected(level);
  std::vector<engine::Ref<engine::SceneObject>>& buttons = *k.buttons;
  const int last = std::min(k.progress, static_cast<int>(buttons.size()) - 1);
  // The opened buttons are cleared before the chosen one is lit. A level outside the list is still
  // stored above but lights no button.
  for (int i = 0; i <= last; ++i) highlight(buttons[static_cast<std::size_t>(i)], false);
  if (level >= 0 && level < static_cast<int>(buttons.size()))
    highlight(buttons[static_cast<std::size_t>(level)], true);
}

void LevelSelectController::GoHunt() {
  if (LoadingScreen) LoadingScreen->setActive(true);
  engine::Scenes::loadScene(kGameplayScene);
}
