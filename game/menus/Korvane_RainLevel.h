#pragma once
// The level-button row of the rain chapter (see LevelButtonRow).
#include "engine/core/TypeInfoFwd.h"
#include "game/menus/LevelButtonRow.h"

class Korvane_RainLevel : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<Korvane_RainLevel>& t);
  int chapter() const override;
  // Bound in the scene; the rain row's hunt button does nothing.
  void GoHunt() {}
};
