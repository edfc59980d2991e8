/*
 * Moves the player between the hunting menu's panels by showing one scene object and hiding
 * others, and keeps the open panel's name in GameConstants::menuSelected so that Back can pick the
 * matching return path. On creation it writes the first-run values if needed and goes straight to
 * gameplay; on start it restores the music and sound switches from the preferences. The cash text
 * is rewritten after each update, so code that changes the balance elsewhere need not tell the
 * menu. Mode choice and gun type travel to the other panels through static state, so they have to
 * be set before those panels are shown.
 */
#include "game/hunting/MainMenu.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/hunting/CashReadout.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/state/GameConstants.h"

KORVANE_REGISTER(MainMenu)

namespace {
using engine::show;

void setVolume(const std::vector<engine::Ref<engine::AudioSource>>& sources, float volume) {
  for (const auto& source : sources)
    if (source) source->setVolume(volume);
}

// A switch as it was left: the toggle shows it (without telling anyone) and the sources follow.
void restoreSwitch(const char* key, const engine::Ref<engine::ui::Toggle>& toggle,
                   const std::vector<engine::Ref<engine::AudioSource>>& sources) {
  // The key test comes first, so an absent key counts as on whatever getFloat returns for it. A
  // stored 0 is off; other values are on.
  const bool on = !engine::Prefs::hasKey(key) || engine::Prefs::getFloat(key) != 0.0f;
  // A notifying set could run the switch's own handler, which would write the preference again
  // while it is only being read.
  if (toggle) toggle->setIsOnWithoutNotify(on);
  setVolume(sources, on ? 1.0f : 0.0f);
}
}  // namespace

void MainMenu::describe(engine::TypeInfo<MainMenu>& t) {
  using M = MainMenu;
  // The keys are string literals, so renaming a member does not change the name it is registered
  // under.
  t.field("MainPanel", &M::MainPanel)
      .field("ModeMenu", &M::ModeMenu)
      .field("WeaponsMenu", &M::WeaponsMenu)
      .field("UpgradesMenu", &M::UpgradesMenu)
      .field("StoreMenu", &M::StoreMenu)
      .field("LevelsMenu", &M::LevelsMenu)
      .field("Store", &M::Store)
      .field("HeaderCash", &M::HeaderCash)
      .field("LoadingScreen", &M::LoadingScreen)
      .field("Sounds", &M::Sounds)
      .field("Music", &M::Music)
      .field("MusicSwitch", &M::MusicSwitch)
      .field("SoundSwitch", &M::SoundSwitch)
      .field("RateLink", &M::RateLink)
      .field("MoreGamesLink", &M::MoreGamesLink)
      .field("RewardedPlacement", &M::RewardedPlacement)
      .operation("PlayButton", &M::PlayButton)
      .operation("WeaponsButton", &M::WeaponsButton)
      .operation("UpgradesButton", &M::UpgradesButton)
      .operation("StoreButton", &M::StoreButton)
      .operation("SniperLevels", &M::SniperLevels)
      .operation("AssaultLevels", &M::AssaultLevels)
      .operation("BackModeMenu", &M::BackModeMenu)
      .operation("BackWeaponsMenu", &M::BackWeaponsMenu)
      .operation("BackUpgradesMenu", &M::BackUpgradesMenu)
      .operation("BackStoreMenu", &M::BackStoreMenu)
      .operation("BackLevelMenu", &M::BackLevelMenu)
      .operation("Back", &M::Back)
      .operation("ExitYes", &M::ExitYes)
      .operation("ExitGameFun", &M::ExitGameFun)
      .operation("LikeGameFun", &M::LikeGameFun)
      .operation("MoreGameFun", &M::MoreGameFun)
      .operation("TurnOnMusic", &M::TurnOnMusic)
      .operation("TurnOffMusic", &M::TurnOffMusic)
      .operation("TurnOnSound", &M::TurnOnSound)
      .operation("TurnOffSound", &M::TurnOffSound)
      .operation("GameSound", &M::GameSound)
      .operation("GameMusic", &M::GameMusic)
      .operation("SwitchMusic", &M::SwitchMusic)
      .operation("SwitchSound", &M::SwitchSound)
      .operation("SetCashOnVideoClomplete", &M::SetCashOnVideoClomplete)
      .operation("ShowRewardVideo", &M::ShowRewardVideo);
}

// True comes back on the first run alone, so later visits stay in the menu.
void MainMenu::created() {
  if (FirstRunSetUp()) engine::Scenes::loadScene(kGameplayBuildIndex);
}

bool MainMenu::FirstRunSetUp() {
  // This test keeps a later visit from resetting cash, rifles and progress. Once "FirstTime" is 1,
  // a second call returns false without writing.
  if (engine::Prefs::getInt("FirstTime") != 0) return false;
  GameConstants::setCash(kStartingCash);
  // Gun 0 gets unlock value 1, the value the weapons panel compares with to treat a gun as owned.
  GameConstants::setSniperUnlock(0, 1);
  GameConstants::setAssaultUnlock(0, 1);
  GameConstants::setGunSniper(0);
  GameConstants::setGunAssault(0);
  // Progress 0 makes the level panel open button 0 only.
  GameConstants::setSniperLevel(0);
  GameConstants::setAssaultLevel(0);
  engine::Prefs::setInt("FirstTime", 1);
  engine::Prefs::setFloat("game Music", 1.0f);
  engine::Prefs::setFloat("game Sound", 1.0f);
  engine::log::info("hunting first run: starting cash and rifles set");
  return true;
}

void MainMenu::started() {
  restoreSwitch("game Music", MusicSwitch, Music);
  restoreSwitch("game Sound", SoundSwitch, Sounds);
  refreshCash();
  show(LoadingScreen, false);
}

void MainMenu::refreshCash() {
  showCash(HeaderCash);
}

void MainMenu::afterUpdate() {
  refreshCash();
}

// Used for the panels reached straight from the main one. MainPanel and Store are hidden together
// because the return paths show both again; the name must be one that Back compares with, or Back
// does nothing.
void MainMenu::openFromMain(const engine::Ref<engine::SceneObject>& panel, const char* name) {
  show(MainPanel, false);
  show(Store, false);
  show(panel, true);
  GameConstants::menuSelected = name;
}

void MainMenu::PlayButton() {
  openFromMain(ModeMenu, ModeString);
}
void MainMenu::WeaponsButton() {
  openFromMain(WeaponsMenu, WeaponsString);
}
// Does not choose a gun type: the upgrade panel uses GunTypeSelected as last set, which is 0
// (sniper) until the weapons panel changes it.
void MainMenu::UpgradesButton() {
  openFromMain(UpgradesMenu, UpgradesString);
}
void MainMenu::StoreButton() {
  openFromMain(StoreMenu, StoreString);
}

// The mode is set before LevelsMenu is shown because LevelSelectController reads it as soon as it
// is enabled.
void MainMenu::SniperLevels() {
  GameConstants::modeSelected = 0;
  GameConstants::menuSelected = LevelString;
  show(ModeMenu, false);
  show(LevelsMenu, true);
}

void MainMenu::AssaultLevels() {
  GameConstants::modeSelected = 1;
  GameConstants::menuSelected = LevelString;
  show(ModeMenu, false);
  show(LevelsMenu, true);
}

void MainMenu::BackModeMenu() {
  show(MainPanel, true);
  show(ModeMenu, false);
  show(Store, true);
}

void MainMenu::BackWeaponsMenu() {
  show(WeaponsMenu, false);
  show(MainPanel, true);
  show(Store, true);
}

void MainMenu::BackUpgradesMenu() {
  show(MainPanel, true);
  show(UpgradesMenu, false);
  show(Store, true);
}

void MainMenu::BackStoreMenu() {
  show(Store, true);
  show(StoreMenu, false);
  show(MainPanel, true);
}

// Goes back one step, to the mode panel, so menuSelected becomes "Mode" and the next Back leads on
// to the main panel.
void MainMenu::BackLevelMenu() {
  show(LevelsMenu, false);
  show(ModeMenu, true);
  GameConstants::menuSelected = ModeString;
}

void MainMenu::Back() {
  // This is a reference, so it sees BackLevelMenu's change from "Level" to "Mode". The else-if
  // chain keeps one call from taking both steps.
  const std::string& open = GameConstants::menuSelected;
  if (open == StoreString)
    BackStoreMenu();
  else if (open == ModeString)
    BackModeMenu();
  else if (open == LevelString)
    BackLevelMenu();
  else if (open == WeaponsString)
    BackWeaponsMenu();
  else if (open == UpgradesString)
    BackUpgradesMenu();
}

void MainMenu::ExitYes() {
  engine::Application::quit();
}
void MainMenu::ExitGameFun() {
  engine::Application::quit();
}
void MainMenu::LikeGameFun() {
  engine::Application::openURL(RateLink);
}
void MainMenu::MoreGameFun() {
  engine::Application::openURL(MoreGamesLink);
}

// Stores the switch as well as setting the volume, since restoreSwitch reads this key when the
// menu next starts. The sound pair works the same way with its own key.
void MainMenu::TurnOnMusic() {
  engine::Prefs::setFloat("game Music", 1.0f);
  setVolume(Music, 1);
}

void MainMenu::TurnOffMusic() {
  engine::Prefs::setFloat("game Music", 0.0f);
  setVolume(Music, 0);
}

void MainMenu::TurnOnSound() {
  engine::Prefs::setFloat("game Sound", 1.0f);
  setVolume(Sounds, 1);
}

void MainMenu::TurnOffSound() {
  engine::Prefs::setFloat("game Sound", 0.0f);
  setVolume(Sounds, 0);
}

// Passes the value to GameConstants and, unlike the switch methods, sets no source volume here.
void MainMenu::GameSound(int value) {
  GameConstants::setSound(value);
}
void MainMenu::GameMusic(int value) {
  GameConstants::setMusic(value);
}

void MainMenu::SwitchMusic(bool on) {
  if (on)
    TurnOnMusic();
  else
    TurnOffMusic();
}

void MainMenu::SwitchSound(bool on) {
  if (on)
    TurnOnSound();
  else
    TurnOffSound();
}

void MainMenu::SetCashOnVideoClomplete() {
  // The amount in this text is a literal and does not follow kVideoReward.
  engine::log::info("rewarded video complete: 200 cash");
  GameConstants::incrementCash(kVideoReward);
  refreshCash();
}

void MainMenu::ShowRewardVideo() {
  // The load request comes before the show request, and both name the same placement.
  AdvertisingWrapper::loadRewardedVideo(RewardedPlacement);
  // The video can outlast the menu, so the callback holds a Ref and tests it before paying out.
  engine::Ref<MainMenu> self = this;
  AdvertisingWrapper::showRewardedVideo(RewardedPlacement, [self] {
    if (self) self->SetCashOnVideoClomplete();
  });
}
