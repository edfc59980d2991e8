#pragma once
// The level-button row of the snow chapter (see LevelButtonRow).
#include "engine/core/TypeInfoFwd.h"
#include "game/menus/LevelButtonRow.h"

class Korvane_SnowLevelSelectionScript : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<Korvane_SnowLevelSelectionScript>& t);
  int chapter() const override;
  // Shows the loading screen.
  void GoHunt() { showLoadingScreen(); }
};
