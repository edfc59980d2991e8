#pragma once
// The main menu's hub behaviour: runs the first-run set-up when the menu's object is created
// (a no-op once any mode's set-up has run), shows the cash balance once, switches the menu's
// music and effect sources on and off (storing "game Music" / "game Sound"), stores the
// shared "Music" and "Sound" switches, pays a watched rewarded video and quits.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
template <class T>
class TypeInfo;
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

class Korvane_MainMenuScript : public engine::Behaviour {
 public:
  static constexpr int kVideoReward = 200;

  static void describe(engine::TypeInfo<Korvane_MainMenuScript>& t);

  engine::Ref<engine::ui::Text> HeaderCash;
  std::vector<engine::Ref<engine::AudioSource>> Sounds;  // the menu's effect sources
  std::vector<engine::Ref<engine::AudioSource>> Music;   // the menu's music sources
  // Page addresses of the rate and more-games buttons (empty: the buttons open nothing).
  std::string rateUrl;
  std::string moreGamesUrl;

  void TurnOnMusic();              // "game Music" = 1, every Music source at volume 1
  void TurnOffMusic();             // "game Music" = 0, every Music source at volume 0
  void TurnOnSound();              // "game Sound" = 1, every Sounds source at volume 1
  void TurnOffSound();             // "game Sound" = 0, every Sounds source at volume 0
  void GameMusic(int i);           // "Music" = i
  void GameSound(int i);           // "Sound" = i
  void SetCashOnVideoClomplete();  // +200 cash, label refreshed
  void ExitYes();                  // quits at once
  void ExitGameFun();              // quits at once
  void LikeGameFun();              // opens rateUrl
  void MoreGameFun();              // opens moreGamesUrl

 protected:
  void created() override;
  void started() override;

 private:
  void showCash();
};
