#pragma once
// How the player's health reads on screen: a whole number, rounded up while the player lives
// (so a living player never reads 0, and 0.8 reads 1), with the last thousandth of a point
// forgiven so that float noise (84.00002 after hits of 16) does not read one point higher.
#include <string>

std::string healthFigure(float health);
