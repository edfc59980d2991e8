/*
 * Previews, sells and applies character skins. CheckSkinAvailability is the centre: it draws the
 * state of one skin and records it in selected, which BuyButtonClick and SelectButtonCharacterSkin
 * then act on. Ownership, the worn skin and the cash are kept by Korvane_GameConstants, while this
 * object holds only the skin on display.
 */
#include "game/menus/Korvane_characterSkinChanger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/render/CharacterModel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(Korvane_characterSkinChanger)

namespace {

using K = Korvane_GameConstants;

constexpr float kMessageHeight = 200;

using engine::show;

// Any nonzero stored value counts as owned; purchases store 1.
bool owned(int skin) {
  return K::getCharacterSkinSystem(skin) != 0;
}

}  // namespace

void Korvane_characterSkinChanger::describe(engine::TypeInfo<Korvane_characterSkinChanger>& t) {
  using S = Korvane_characterSkinChanger;
  t.field("CharacterSkinSetupObj", &S::CharacterSkinSetupObj)
      .field("CharacterMeshRenderer", &S::CharacterMeshRenderer)
      .field("PlayerSkin", &S::PlayerSkin)
      .field("SkinImages", &S::SkinImages)
      .field("BuyButton", &S::BuyButton)
      .field("SelectButton", &S::SelectButton)
      .field("Prices", &S::Prices)
      .field("LockImage", &S::LockImage)
      .field("priceText", &S::priceText)
      .field("PurchasedButton", &S::PurchasedButton)
      .field("NotificationText", &S::NotificationText)
      .field("selected", &S::selected)
      .operation("CheckSkinAvailability", &S::CheckSkinAvailability)
      .operation("BuyButtonClick", &S::BuyButtonClick)
      .operation("SelectButtonCharacterSkin", &S::SelectButtonCharacterSkin);
}

// The ownership of skin 0 doubles as the mark of an earlier opening. When it is set, the panel
// starts on the skin being worn.
void Korvane_characterSkinChanger::enabled() {
  if (owned(0)) {
    CheckSkinAvailability(K::getSelectedSkin());
    return;
  }
  // First opening on this store: the free skin becomes owned.
  K::setCharacterSkinSystem(0, 1);
  dress(0);
  show(LockImage, false);
  show(BuyButton, false);
  show(PurchasedButton, true);
}

// An index without materials leaves the model as it is, so callers can pass an unchecked index.
void Korvane_characterSkinChanger::dress(int skin) {
  if (!CharacterMeshRenderer || skin < 0 ||
      static_cast<std::size_t>(skin) >= CharacterSkinSetupObj.size())
    return;
  CharacterMeshRenderer->setMaterials(
      CharacterSkinSetupObj[static_cast<std::size_t>(skin)].CharacterMaterials);
}

// Checked against its own list, because portraits and materials are separate lists that may differ
// in length.
void Korvane_characterSkinChanger::showPortrait(int skin) {
  if (!PlayerSkin || skin < 0 || static_cast<std::size_t>(skin) >= SkinImages.size()) return;
  PlayerSkin->sprite = SkinImages[static_cast<std::size_t>(skin)];
}

void Korvane_characterSkinChanger::CheckSkinAvailability(int a) {
  const int skins = static_cast<int>(CharacterSkinSetupObj.size());
  // This loop only logs the stored ownership values; the display does not depend on it.
  for (int i = 0; i < skins; ++i)
    engine::log::info("index == " + std::to_string(i) +
                      "   Skin Index Value ==" + std::to_string(K::getCharacterSkinSystem(i)));
  if (owned(a)) {
    show(PurchasedButton, true);
    show(BuyButton, false);
    // The skin already worn offers no wear button.
    show(SelectButton, a != K::getSelectedSkin());
    dress(a);
    showPortrait(a);
    show(LockImage, false);
    if (priceText) priceText->text.clear();
  } else {
    // A skin outside the price list shows "—" and offers no purchase.
    const bool listed = a >= 0 && static_cast<std::size_t>(a) < Prices.size();
    show(BuyButton, listed);
    show(LockImage, true);
    show(SelectButton, false);
    // A locked skin is put on the model as well, so the player can look at it before paying.
    // Nothing is stored by this.
    dress(a);
    showPortrait(a);
    if (priceText)
      priceText->text = listed ? std::to_string(Prices[static_cast<std::size_t>(a)]) : "—";
    show(PurchasedButton, false);
  }
  // Recorded even for an index outside the lists, which is why BuyButtonClick checks the range
  // again.
  selected = a;
}

void Korvane_characterSkinChanger::BuyButtonClick() {
  if (selected < 0 || static_cast<std::size_t>(selected) >= Prices.size()) {
    engine::log::error(sceneObject()->path() + ": no price for skin " + std::to_string(selected));
    return;
  }
  const int price = Prices[static_cast<std::size_t>(selected)];
  // The comparison is strict: at a price of 100, a balance of 100 is refused and 101 buys, leaving
  // 1.
  if (K::getCash() > price) {
    K::DecrementCash(price);
    show(BuyButton, false);
    show(SelectButton, true);
    K::setCharacterSkinSystem(selected, 1);
    return;
  }
  showShortCash();
}

// Works on a copy under the template's parent, so the template keeps its own text and placement.
// Each refused purchase creates another copy.
void Korvane_characterSkinChanger::showShortCash() {
  if (!NotificationText) return;
  engine::SceneObject& original = *NotificationText->sceneObject();
  engine::SceneObject* copy = world().instantiate(original, original.transform().parent());
  // Zero scale gives the copy no visible size at first.
  copy->transform().setLocalScale({0, 0, 0});
  copy->transform().setLocalPosition({0, kMessageHeight, 0});
  copy->transform().setLocalRotation(glm::quat(1, 0, 0, 0));  // unrotated
  if (auto* text = copy->getComponent<engine::ui::Text>()) text->text = kShortCashMessage;
  // Activation comes last, after text and placement are set.
  copy->setActive(true);
}

// Stores the skin on display as the worn one. The model needs no change here, since the preview
// has already dressed it.
void Korvane_characterSkinChanger::SelectButtonCharacterSkin() {
  engine::log::info("Selected Skin === " + std::to_string(selected));
  K::SetSelectedSkin(selected);
  show(SelectButton, false);
  show(BuyButton, false);
}
