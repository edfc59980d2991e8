#pragma once
// The level-button row of the sci-fi chapter (see LevelButtonRow).
#include "engine/core/TypeInfoFwd.h"
#include "game/menus/LevelButtonRow.h"

class korvane_sificscene : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<korvane_sificscene>& t);
  int chapter() const override;

 protected:
  void enabled() override;
};
