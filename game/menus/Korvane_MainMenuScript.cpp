/*
 * Serves the main menu's buttons, its cash label and its audio switches. Two kinds of audio
 * setting are kept apart: the on/off methods store a float and change the listed sources at once,
 * while GameMusic() and GameSound() only store an integer. Each cash change made here is followed
 * by showCash(), since the label does not follow the balance by itself.
 */
#include "game/menus/Korvane_MainMenuScript.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuPages.h"
#include "game/state/GameConstants.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(Korvane_MainMenuScript)

namespace {
// Empty references in the list are skipped.
void setVolumes(const std::vector<engine::Ref<engine::AudioSource>>& sources, float volume) {
  for (const auto& source : sources)
    if (source) source->setVolume(volume);
}
}  // namespace

void Korvane_MainMenuScript::describe(engine::TypeInfo<Korvane_MainMenuScript>& t) {
  using M = Korvane_MainMenuScript;
  t.field("HeaderCash", &M::HeaderCash)
      .field("Sounds", &M::Sounds)
      .field("Music", &M::Music)
      .field("rateUrl", &M::rateUrl)
      .field("moreGamesUrl", &M::moreGamesUrl)
      .operation("TurnOnMusic", &M::TurnOnMusic)
      .operation("TurnOffMusic", &M::TurnOffMusic)
      .operation("TurnOnSound", &M::TurnOnSound)
      .operation("TurnOffSound", &M::TurnOffSound)
      .operation("GameMusic", &M::GameMusic)
      .operation("GameSound", &M::GameSound)
      .operation("SetCashOnVideoClomplete", &M::SetCashOnVideoClomplete)
      .operation("ExitYes", &M::ExitYes)
      .operation("ExitGameFun", &M::ExitGameFun)
      .operation("LikeGameFun", &M::LikeGameFun)
      .operation("MoreGameFun", &M::MoreGameFun);
}

void Korvane_MainMenuScript::created() {
  // Placed in created() so that the first-run values are in place before started() shows the
  // balance.
  Korvane_GameConstants::firstRunSetup();
}

void Korvane_MainMenuScript::started() {
  showCash();
}

void Korvane_MainMenuScript::showCash() {
  if (HeaderCash) HeaderCash->text = std::to_string(GameConstants::getCash());
}

void Korvane_MainMenuScript::TurnOnMusic() {
  engine::Prefs::setFloat("game Music", 1.0f);
  setVolumes(Music, 1.0f);
}

void Korvane_MainMenuScript::TurnOffMusic() {
  // Music is silenced by volume and not stopped, so turning it back on does not restart the track.
  engine::Prefs::setFloat("game Music", 0.0f);
  setVolumes(Music, 0.0f);
}

void Korvane_MainMenuScript::TurnOnSound() {
  engine::Prefs::setFloat("game Sound", 1.0f);
  setVolumes(Sounds, 1.0f);
}

void Korvane_MainMenuScript::TurnOffSound() {
  engine::Prefs::setFloat("game Sound", 0.0f);
  setVolumes(Sounds, 0.0f);
}

void Korvane_MainMenuScript::GameMusic(int i) {
  // Passes the number on unchanged and leaves the volume of the Music sources alone.
  GameConstants::setMusic(i);
}

void Korvane_MainMenuScript::GameSound(int i) {
  GameConstants::setSound(i);
}

void Korvane_MainMenuScript::SetCashOnVideoClomplete() {
  engine::log::info("main menu: rewarded video complete, +" + std::to_string(kVideoReward));
  // Paid before the label is refreshed, so a balance of 300 is shown as 500. There is no check
  // here that a video was watched; each call pays.
  GameConstants::incrementCash(kVideoReward);
  showCash();
}

void Korvane_MainMenuScript::ExitYes() {
  // Quits without asking, exactly as ExitGameFun() does, so any confirmation has to come before
  // the call.
  engine::Application::quit();
}

void Korvane_MainMenuScript::ExitGameFun() {
  engine::Application::quit();
}

void Korvane_MainMenuScript::LikeGameFun() {
  // Both page buttons go through menu_pages::open() and differ only in the arguments they pass.
  menu_pages::open(rateUrl, "rate page");
}

void Korvane_MainMenuScript::MoreGameFun() {
  menu_pages::open(moreGamesUrl, "more-games page");
}
