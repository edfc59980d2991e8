#pragma once
// The level-button row of the rain chapter (see LevelButtonRow).
#include "game/menus/LevelButtonRow.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

class Korvane_RainLevel : public LevelButtonRow {
 public:
  static void describe(engine::TypeInfo<Korvane_RainLevel>& t);
  int chapter() const override;
  // Bound in the scene; the rain row's hunt button does nothing.
  void GoHunt() {}
};
