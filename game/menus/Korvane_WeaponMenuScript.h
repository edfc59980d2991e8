#pragma once
// The weapon shop of the main menu: a pistol tab and an assault tab, one weapon on display at
// a time (its showcase shown, four stat bars, level label and name drawn from the weapon
// catalogue), buying with cash and equipping one weapon of each kind. A weapon is bought when
// the balance covers its price (an equal balance is enough); a short balance shows the
// notification for 1 second and stores nothing. Buying does not equip.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Korvane_WeaponMenuScript : public engine::Behaviour {
 public:
  static constexpr int kLastPistol = 2;   // the shop shows pistols 0..2
  static constexpr int kLastAssault = 6;  // and assault weapons 0..6
  static constexpr int kVideoReward = 200;
  static constexpr double kNotificationSeconds = 1;
  // Bar scales: the best value of each stat in the catalogue.
  static constexpr float kPistolPower = 70, kPistolRecoil = 3, kPistolStability = 32,
                         kPistolReload = 1.5f;
  static constexpr float kAssaultPower = 55, kAssaultRecoil = 1.5f, kAssaultStability = 63,
                         kAssaultReload = 0.5f;

  static void describe(engine::TypeInfo<Korvane_WeaponMenuScript>& t);

  engine::Ref<engine::ui::Text> HeaderCash;
  int PistolGunSelected = 0;   // pistol on display
  int assaultGunSelected = 0;  // assault weapon on display
  int MenuSelected = 0;        // 0 pistols, 1 assault weapons on display
  std::vector<engine::Ref<engine::SceneObject>> AssaultRifles;  // showcases, by index
  std::vector<engine::Ref<engine::SceneObject>> PistolRifles;   // showcases, by index
  std::vector<int> AssaultPrices;
  std::vector<int> PistolPrices;
  engine::Ref<engine::SceneObject> selectBtn;  // equip
  engine::Ref<engine::SceneObject> buyBtn;
  engine::Ref<engine::ui::Text> WeaponPrice;  // its parent is the price panel
  int pistolIndexShow = 0;
  int AssaultIndexShow = 0;
  engine::Ref<engine::ui::Text> NotificationText;  // shown for 1 s when cash is short
  bool riffle_check = false;                       // the assault tab is chosen
  engine::Ref<engine::ui::Image> PistolPower;
  engine::Ref<engine::ui::Image> PistolRecoilTimeText;
  engine::Ref<engine::ui::Image> PistolStabilityText;
  engine::Ref<engine::ui::Image> PistolReloadTimeText;
  engine::Ref<engine::ui::Text> LevelNumberText;
  engine::Ref<engine::ui::Text> GunNameText;

  void SelectPistolGunMenu();
  void SelectAssaultGunMenu();
  void ShowNextPistol();
  void ShowPreviousPistol();
  void showPistolGuns(int g);
  void showAssaultGuns(int g);
  void SelectPistolGun(int i);
  void SelectAssaultGun(int i);
  void SelectGunInHolder();
  void SelectredGunStats(int i);
  void SelectredGunStatsAssault(int i);
  void BuyGun();
  void SelectGun();
  void DeactivateAllGuns();
  void ResetSettings();
  void SetCashOnVideoClomplete();

 protected:
  void enabled() override;
  void disabled() override;

 private:
  engine::Sequence shortCash();
  void showCash();
  void showPricePanel(bool shown);
  void hideShowcases(std::vector<engine::Ref<engine::SceneObject>>& list, int upTo);
  static int priceOf(const std::vector<int>& prices, int index);
};
