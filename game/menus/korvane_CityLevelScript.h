#pragma once
// The level-button row of the forest/city chapter (see LevelButtonRow).
#include "engine/core/TypeInfoFwd.h"
#include "game/menus/LevelButtonRow.h"

class korvane_CityLevelScript : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<korvane_CityLevelScript>& t);
  int chapter() const override;
  // Shows the loading screen.
  void GoHunt() { showLoadingScreen(); }
};
