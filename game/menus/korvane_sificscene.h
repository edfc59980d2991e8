#pragma once
// The level-button row of the sci-fi chapter (see LevelButtonRow).
#include "game/menus/LevelButtonRow.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

class korvane_sificscene : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<korvane_sificscene>& t);
  int chapter() const override;

 protected:
  void onEnable() override;
};
