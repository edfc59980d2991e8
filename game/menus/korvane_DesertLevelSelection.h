#pragma once
// The level-button row of the desert chapter (see LevelButtonRow).
#include "engine/core/TypeInfoFwd.h"
#include "game/menus/LevelButtonRow.h"

class korvane_DesertLevelSelection : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<korvane_DesertLevelSelection>& t);
  int chapter() const override;
  // Shows the loading screen.
  void GoHunt() { showLoadingScreen(); }
};
