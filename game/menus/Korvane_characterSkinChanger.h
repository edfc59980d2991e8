#pragma once
// The skins panel of the main menu: previews a skin on the menu's character (portrait and
// materials), buys it with cash and wears it. Skin 0 is free and stored as owned on the
// first opening. A skin is bought only when the balance is greater than its price (an equal
// balance is not enough); otherwise a "Not Enough Coins" message is copied from its template
// and nothing is stored. Buying does not wear the skin.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/menus/CharacterSkins.h"

namespace engine {
template <class T>
class TypeInfo;
class CharacterModel;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class Korvane_characterSkinChanger : public engine::Behaviour {
 public:
  static constexpr const char* kShortCashMessage = "Not Enough Coins";

  static void describe(engine::TypeInfo<Korvane_characterSkinChanger>& t);

  std::vector<CharacterSkins> CharacterSkinSetupObj;  // by skin index
  engine::Ref<engine::CharacterModel> CharacterMeshRenderer;
  engine::Ref<engine::ui::Image> PlayerSkin;  // the portrait
  std::vector<std::string> SkinImages;        // portrait sprites, by skin index
  engine::Ref<engine::SceneObject> BuyButton;
  engine::Ref<engine::SceneObject> SelectButton;  // wear
  std::vector<int> Prices;
  engine::Ref<engine::SceneObject> LockImage;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::SceneObject> PurchasedButton;  // marker of owned skins
  engine::Ref<engine::ui::Text> NotificationText;    // template of the short-cash message
  int selected = 0;                                  // skin on display

  void CheckSkinAvailability(int a);
  void BuyButtonClick();
  void SelectButtonCharacterSkin();

 protected:
  void enabled() override;

 private:
  void dress(int skin);
  void showPortrait(int skin);
  void showShortCash();
};
