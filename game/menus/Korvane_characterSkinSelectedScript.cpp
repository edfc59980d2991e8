/*
 * Reads the stored skin index on every enable and puts that skin's materials on the model, so a
 * choice made while the model was disabled shows when it is enabled again.
 */
#include "game/menus/Korvane_characterSkinSelectedScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/CharacterModel.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(Korvane_characterSkinSelectedScript)

void Korvane_characterSkinSelectedScript::describe(
    engine::TypeInfo<Korvane_characterSkinSelectedScript>& t) {
  using S = Korvane_characterSkinSelectedScript;
  t.field("CharacterSkinSetupObj", &S::CharacterSkinSetupObj)
      .field("CharacterMeshRenderer", &S::CharacterMeshRenderer);
}

void Korvane_characterSkinSelectedScript::enabled() {
  const int skin = Korvane_GameConstants::getSelectedSkin();
  // The stored index may not fit this object's own list; the model then keeps its current
  // materials.
  if (skin < 0 || static_cast<std::size_t>(skin) >= CharacterSkinSetupObj.size()) {
    engine::log::error(sceneObject()->path() + ": no skin " + std::to_string(skin));
    return;
  }
  if (CharacterMeshRenderer)
    CharacterMeshRenderer->setMaterials(
        CharacterSkinSetupObj[static_cast<std::size_t>(skin)].CharacterMaterials);
}
