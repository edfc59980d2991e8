#pragma once
// Dresses a character model with the chosen skin ("CharacterSkinSelectionIndex") each time
// the model is enabled.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/menus/CharacterSkins.h"

namespace engine {
template <class T>
class TypeInfo;
class CharacterModel;
}  // namespace engine

class Korvane_characterSkinSelectedScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Korvane_characterSkinSelectedScript>& t);

  std::vector<CharacterSkins> CharacterSkinSetupObj;  // by skin index
  engine::Ref<engine::CharacterModel> CharacterMeshRenderer;

 protected:
  void enabled() override;
};
