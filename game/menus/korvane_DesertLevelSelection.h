#pragma once
// The level-button row of the desert chapter (see LevelButtonRow).
#include "game/menus/LevelButtonRow.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

class korvane_DesertLevelSelection : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<korvane_DesertLevelSelection>& t);
  int chapter() const override;
  // Shows the loading screen.
  void GoHunt() { showLoadingScreen(); }
};
