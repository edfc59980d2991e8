#pragma once
// A focus that a game controller's d-pad moves between the buttons a finger could press now
// (shown, enabled, interactable and topmost at their middle, so a modal panel's buttons only
// while it shows), and that its A button clicks. The choice of the next button is plain data
// on the buttons' middles; the focus itself is held by the world's PointerInput, which the
// frame reads to mark the focused button.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/World.h"

namespace engine::ui {

class Button;

// The index of the middle nearest to `from` in direction `dir` (a unit step: {0, 1} up,
// {1, 0} right, UI pixels with y up); -1 when none lies that way. Distance across the
// direction counts double, so that a press goes to the button in line before one aside.
int nearestInDirection(glm::vec2 from, const std::vector<glm::vec2>& middles, glm::vec2 dir);

// The buttons a focus may rest on now, in scene order, and their middles in screen pixels.
std::vector<Button*> focusableButtons(World& world, std::vector<glm::vec2>* middles = nullptr);

// One d-pad press: moves the focus to the nearest focusable button that way (the first
// press, or one after the focused button went away, takes the button nearest the middle of
// the screen). Returns false when nothing can take the focus.
bool moveFocus(World& world, glm::vec2 dir);

// Clicks the focused button; false (and nothing clicked) when no focusable button has it.
bool clickFocus(World& world);

}  // namespace engine::ui
