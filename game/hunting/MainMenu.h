#pragma once
// The hunting menu scene's panels (main, mode, levels, weapons, upgrades, store), the cash
// read-out, the sound and music switches, the outside links and the first-run set-up. The
// open panel's name is kept in GameConstants::menuSelected, which the back action follows.
//
// First run (when created, only while "FirstTime" is 0): 300 cash, sniper and assault rifle
// 0 owned and equipped, both level progresses 0, "FirstTime" 1, music and sound on, then the
// hunting gameplay scene (build position 2) is loaded, which opens sniper level 1.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class MainMenu : public engine::Behaviour {
 public:
  static constexpr const char* StoreString = "Store";
  static constexpr const char* ModeString = "Mode";
  static constexpr const char* LevelString = "Level";
  static constexpr const char* WeaponsString = "Weapons";
  static constexpr const char* UpgradesString = "Upgrades";
  static constexpr int kStartingCash = 300;
  static constexpr int kVideoReward = 200;
  static constexpr int kGameplayBuildIndex = 2;

  static void describe(engine::TypeInfo<MainMenu>& t);

  engine::Ref<engine::SceneObject> MainPanel;
  engine::Ref<engine::SceneObject> ModeMenu;
  engine::Ref<engine::SceneObject> WeaponsMenu;
  engine::Ref<engine::SceneObject> UpgradesMenu;
  engine::Ref<engine::SceneObject> StoreMenu;
  engine::Ref<engine::SceneObject> LevelsMenu;
  engine::Ref<engine::SceneObject> Store;
  engine::Ref<engine::ui::Text> HeaderCash;
  engine::Ref<engine::SceneObject> LoadingScreen;
  std::vector<engine::Ref<engine::AudioSource>> Sounds;
  std::vector<engine::Ref<engine::AudioSource>> Music;
  // The music and sound switches themselves: when the menu starts they show, and the sources
  // follow, what was stored on the last visit ("game Music", "game Sound"; unset is on).
  engine::Ref<engine::ui::Toggle> MusicSwitch;
  engine::Ref<engine::ui::Toggle> SoundSwitch;
  // Outside links (settings).
  std::string RateLink = "https://play.google.com/store/apps/details?id=com.korvane.game";
  std::string MoreGamesLink = "https://play.google.com/store/apps/developer?id=Korvane";
  std::string RewardedPlacement = "Rewarded_HuntingStore";  // advertising placement

  void PlayButton();
  void WeaponsButton();
  void UpgradesButton();
  void StoreButton();
  void SniperLevels();
  void AssaultLevels();
  void BackModeMenu();
  void BackWeaponsMenu();
  void BackUpgradesMenu();
  void BackStoreMenu();
  void BackLevelMenu();
  void Back();
  void ExitYes();
  void ExitGameFun();
  void LikeGameFun();
  void MoreGameFun();
  void TurnOnMusic();
  void TurnOffMusic();
  void TurnOnSound();
  void TurnOffSound();
  void GameSound(int value);
  void GameMusic(int value);
  // The scene's music and sound switches: on or off as the toggle now stands (the toggle's
  // value), through TurnOnMusic / TurnOffMusic and TurnOnSound / TurnOffSound.
  void SwitchMusic(bool on);
  void SwitchSound(bool on);
  void SetCashOnVideoClomplete();
  // Asks for a rewarded video (the store panel's button); watched to the end, it pays
  // through SetCashOnVideoClomplete while this menu is still loaded.
  void ShowRewardVideo();

  // The first-run values, written only while "FirstTime" is 0; true when they were written.
  static bool FirstRunSetUp();

 protected:
  void created() override;
  void started() override;
  // The cash read-out follows the balance within the frame it changes in.
  void afterUpdate() override;

 private:
  void openFromMain(const engine::Ref<engine::SceneObject>& panel, const char* name);
  void refreshCash();
};
