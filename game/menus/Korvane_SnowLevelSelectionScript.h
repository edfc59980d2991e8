#pragma once
// The level-button row of the snow chapter (see LevelButtonRow).
#include "game/menus/LevelButtonRow.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

class Korvane_SnowLevelSelectionScript : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<Korvane_SnowLevelSelectionScript>& t);
  int chapter() const override;
  // Shows the loading screen.
  void GoHunt() { showLoadingScreen(); }
};
