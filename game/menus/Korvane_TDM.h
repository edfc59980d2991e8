#pragma once
// The level-button row of the team-deathmatch chapter (see LevelButtonRow).
#include "engine/core/TypeInfoFwd.h"
#include "game/menus/LevelButtonRow.h"

class Korvane_TDM : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<Korvane_TDM>& t);
  int chapter() const override;
  void SelectLevel(int i) override;
};
