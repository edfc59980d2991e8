/*
 * Moves a controller's focus between buttons and clicks the one that has it. focusableButtons
 * gathers the candidates anew for each request, nearestInDirection chooses among their middles by
 * geometry alone, and moveFocus stores the choice in the world's PointerInput. Buttons and middles
 * are parallel vectors, so an index into one is valid in the other.
 */
#include "engine/ui/ButtonFocus.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

int nearestInDirection(glm::vec2 from, const std::vector<glm::vec2>& middles, glm::vec2 dir) {
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < middles.size(); ++i) {
    const glm::vec2 d = middles[i] - from;
    // The starting button has offset zero and so fails the test below, which lets moveFocus pass
    // the full list.
    const float along = glm::dot(d, dir);
    // Buttons beside the focused one in the same row or column are not "that way".
    if (along <= 0.5f) continue;
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    // With dir {1, 0}, a button at offset (100, 0) scores 100, while one at (60, 30) scores 60 + 2
    // * 30 = 120 and loses although it is nearer.
    const float score = along + 2 * across;
    // Strictly less, so on equal scores the earlier entry stays.
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

std::vector<Button*> focusableButtons(World& world, std::vector<glm::vec2>* middles) {
  std::vector<Button*> found;
  for (SceneObject* g : world.objectsInOrder(false)) {
    if (!g->activeInHierarchy()) continue;
    auto* button = g->getComponent<Button>();
    const auto* rect = g->getComponent<UiRect>();
    if (!button || !rect || !button->isActiveAndEnabled() || !button->interactable) continue;
    const UiRect::Rect r = rect->screenRect();
    const glm::vec2 middle = r.min + r.size * 0.5f;
    if (widgetAt(world, middle) != button) continue;  // hidden under a panel or another widget
    found.push_back(button);
    if (middles) middles->push_back(middle);
  }
  return found;
}

bool moveFocus(World& world, glm::vec2 dir) {
  std::vector<glm::vec2> middles;
  const std::vector<Button*> buttons = focusableButtons(world, &middles);
  if (buttons.empty()) return false;
  PointerInput& pointer = world.system<PointerInput>();
  // With no focus, or a focused button that can no longer take it, nothing matches and the search
  // from the screen's centre runs.
  const auto at = std::find(buttons.begin(), buttons.end(), pointer.focusedButton());
  int next = -1;
  if (at == buttons.end()) {
    const glm::vec2 centre = world.screenSize() * 0.5f;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < middles.size(); ++i)
      if (const float d = glm::distance(middles[i], centre); d < nearest) {
        nearest = d;
        next = static_cast<int>(i);
      }
  } else {
    next = nearestInDirection(middles[std::size_t(at - buttons.begin())], middles, dir);
    if (next < 0) return true;  // at the edge: the focus stays
  }
  pointer.setFocus(buttons[std::size_t(next)]);
  return true;
}

bool clickFocus(World& world) {
  PointerInput& pointer = world.system<PointerInput>();
  Button* focused = pointer.focusedButton();
  const std::vector<Button*> buttons = focusableButtons(world);
  // Button's click tests only the button's own state, so this fresh list is what stops a press on
  // one that a panel now covers.
  if (!focused || std::find(buttons.begin(), buttons.end(), focused) == buttons.end()) return false;
  return focused->click();
}

}  // namespace engine::ui
