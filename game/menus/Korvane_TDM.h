#pragma once
// The level-button row of the team-deathmatch chapter (see LevelButtonRow).
#include "game/menus/LevelButtonRow.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

class Korvane_TDM : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<Korvane_TDM>& t);
  int chapter() const override;
  void SelectLevel(int i) override;
};
