#pragma once
// The hunting upgrade panel: shows the equipped gun of the type it was opened for with its
// stats and the cost of its next upgrade level, and buys that level when the cash is
// strictly more than the cost. Short of cash it opens the alert dialog with "Not Enough
// Coins! Please watch Reward Video.". A gun at its last level shows no upgrade button; a
// stored level outside the table shows the nearest row and, like a gun outside the table,
// offers no upgrade.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "game/hunting/GunPanel.h"

class UpgradeMenuController : public engine::Behaviour {
 public:
  static constexpr int kLastLevel = 3;

  static void describe(engine::TypeInfo<UpgradeMenuController>& t);

  // The gun type the panel was opened for: 0 sniper, 1 assault.
  inline static int GunTypeSelected = 0;
  engine::Ref<engine::SceneObject> Snipers;
  engine::Ref<engine::SceneObject> AssaultRifles;
  std::vector<engine::Ref<engine::SceneObject>> SnipersArray;
  std::vector<engine::Ref<engine::SceneObject>> AssaultRiflesArray;
  engine::Ref<engine::SceneObject> UpdateButton;
  engine::Ref<engine::SceneObject> maxZoom;
  int selectedSniperGun = 0;
  engine::Ref<engine::ui::Text> SniperPower;
  engine::Ref<engine::ui::Text> SniperRecoilTimeText;
  engine::Ref<engine::ui::Text> SniperStabilityText;
  engine::Ref<engine::ui::Text> SniperMaxZoomText;
  engine::Ref<engine::ui::Text> SniperReloadTimeText;
  engine::Ref<engine::ui::Text> SniperCapacityText;
  engine::Ref<engine::ui::Text> updateCostText;
  engine::Ref<engine::ui::Text> LevelNumberText;
  int selectedAssautGun = 0;
  // The alert dialog opened when the cash is short (none: the message is only set).
  engine::Ref<engine::SceneObject> AlertDialog;

  void SelectredGunStats(int gun);
  void SelectredGunStatsAssault(int gun);
  void setUpdateOfSniperPurchased();
  void setUpdateOfAssaultPurchased();

 protected:
  void enabled() override;

 private:
  void shortOfCash();
  void showStats(bool sniper, int gun);
  // The gun is in the table and its stored level has a next one to buy.
  static bool upgradable(bool sniper, int gun);
};
