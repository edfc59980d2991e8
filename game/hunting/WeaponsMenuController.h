#pragma once
// The hunting weapons panel: browses the five sniper and five assault rifles with their
// stats at the saved upgrade level, buys the browsed gun when the cash covers its price
// (equal is enough; buying does not equip), equips an owned gun and opens the upgrade panel
// for the equipped one. Short of cash it hides the gun display and opens the alert dialog
// with "Not Enough Coins! Please watch Reward Video.".
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "game/hunting/GunPanel.h"

class WeaponsMenuController : public engine::Behaviour {
 public:
  static constexpr const char* kShortOfCash = "Not Enough Coins! Please watch Reward Video.";
  static constexpr int kGuns = 5;

  static void describe(engine::TypeInfo<WeaponsMenuController>& t);

  engine::Ref<engine::ui::Text> HeaderCash;
  int sniperGunSelected = 0;
  int assaultGunSelected = 0;
  int MenuSelected = 0;  // 0 sniper, 1 assault
  engine::Ref<engine::SceneObject> AllWeapons;
  std::vector<engine::Ref<engine::SceneObject>> AssaultRifles;
  std::vector<engine::Ref<engine::SceneObject>> SniperRifles;
  std::vector<int> AssaultPrices;
  std::vector<int> SniperPrices;
  engine::Ref<engine::SceneObject> selectBtn;
  engine::Ref<engine::SceneObject> buyBtn;
  engine::Ref<engine::SceneObject> upgradeBtn;
  engine::Ref<engine::ui::Text> WeaponPrice;
  engine::Ref<engine::SceneObject> AlertDialog;
  engine::Ref<engine::SceneObject> maxZoom;
  engine::Ref<engine::SceneObject> UpgradeMenu;
  engine::Ref<engine::ui::Text> SniperPower;
  engine::Ref<engine::ui::Text> SniperRecoilTimeText;
  engine::Ref<engine::ui::Text> SniperStabilityText;
  engine::Ref<engine::ui::Text> SniperMaxZoomText;
  engine::Ref<engine::ui::Text> SniperReloadTimeText;
  engine::Ref<engine::ui::Text> SniperCapacityText;
  engine::Ref<engine::ui::Text> updateCostText;
  engine::Ref<engine::ui::Text> LevelNumberText;

  void SelectSniperGunMenu();
  void SelectAssaultGunMenu();
  void showSniperGuns(int g);
  void showAssaultGuns(int g);
  void SelectSniperGun(int i);
  void SelectAssaultGun(int i);
  void BuyGun();
  void SelectGun();
  void UpgradeGun();
  void DeactivateAllGuns();
  void ResetSettings();
  void SelectredGunStats(int gun);
  void SelectredGunStatsAssault(int gun);

 protected:
  void enabled() override;
  // The panel's cash read-out follows the balance within the frame it changes in.
  void afterUpdate() override;

 private:
  void browse(int type, int i);
};
