// The main menu's behaviours: the first-run set-up, the cash label, the menu sound
// switches, the player-level badge, the rewarded video and the back key.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Inapp_handler.h"
#include "game/menus/Korvane_MainMenuLevelPlayerScript.h"
#include "game/menus/Korvane_MainMenuScript.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/state/Korvane_GameConstants.h"
#include "kits/ads/AdService.h"
#include "menus_test_support.h"

namespace {

using engine::Prefs;
using K = Korvane_GameConstants;

// Each open() adds another canvas to the same world and points these fields at the newest menu, so
// a test that opens three times inspects the last one.
struct MainMenu : menus_test::MenuWorld {
  // Builds the menu object hidden, wires it and shows it: creation, enable, first frame.
  void open() {
    engine::SceneObject* canvas = hidden("Canvas");
    menu = canvas->addComponent<Korvane_MainMenuScript>();
    cash = child<engine::ui::Text>("Cash", canvas);
    cash->text = "scene text";
    menu->HeaderCash = cash;
    music = child<engine::AudioSource>("Music", canvas);
    effects = child<engine::AudioSource>("Effects", canvas);
    menu->Music.emplace_back(music);
    menu->Sounds.emplace_back(effects);
    // Activated after the wiring, so the script has its label and sound lists when it is first
    // enabled.
    canvas->setActive(true);
    world.step();
  }
  Korvane_MainMenuScript* menu = nullptr;
  engine::ui::Text* cash = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;
};

// Decision: the first-run set-up runs once, whichever of the menu, the intro or the Hunting
// menu is opened first; they share "FirstTime".
TEST(MainMenu, FirstRunSetUpRunsOnceWhicheverSceneOpensFirst) {
  struct Case {
    const char* name;
    int menusOpened;
    bool otherSetUpFirst;  // the intro's end or the Hunting menu ran its set-up first
    int cashBefore;
    int cashAfter;
  };
  // In the last case 120 must survive: "FirstTime" is already 1, so the menu gives no starting
  // cash, yet weapon 0 of both kinds must still read as unlocked.
  const Case cases[] = {
      {"fresh store, menu opened once", 1, false, 0, 300},
      {"fresh store, menu opened three times", 3, false, 0, 300},
      {"the intro's set-up ran first", 2, true, 0, 300},
      {"Hunting mode set the shared flag first", 1, true, 120, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainMenu m;
    Prefs::setInt("Cash", c.cashBefore);
    if (c.otherSetUpFirst) {
      // The starting cash picks the path: 0 means the full set-up runs beforehand, while the case
      // with 120 sets the flag alone and so leaves the cash untouched.
      if (c.cashBefore == 0)
        K::firstRunSetup();  // as the intro's end does
      else
        Prefs::setInt("FirstTime", 1);  // as Hunting mode's own set-up leaves it
    }
    for (int i = 0; i < c.menusOpened; ++i) m.open();
    EXPECT_EQ(K::getCash(), c.cashAfter);
    EXPECT_EQ(m.cash->text, std::to_string(c.cashAfter)) << "the label is filled after creation";
    EXPECT_EQ(Prefs::getInt("FirstTime"), 1);
    EXPECT_EQ(K::getPistolUnlock(0), 1);
    EXPECT_EQ(K::getAssaultUnlock(0), 1);
  }
}

TEST(MainMenu, FreshStoreEquipsTheStarterWeaponsAndSwitchesMenuSoundOn) {
  MainMenu m;
  m.open();
  EXPECT_EQ(K::getGunPistol(), 0);
  EXPECT_EQ(K::getGunAssault(), 0);
  EXPECT_FLOAT_EQ(Prefs::getFloat("game Music"), 1.0f);
  EXPECT_FLOAT_EQ(Prefs::getFloat("game Sound"), 1.0f);
}

TEST(MainMenu, MusicAndSoundSwitchesSetOnlyTheirOwnSources) {
  MainMenu m;
  m.open();
  // Each switch changes the live volume and the stored float together. The effects stay at 1 until
  // TurnOffSound, and turning music back on leaves the stored sound value at 0.
  m.menu->TurnOffMusic();
  EXPECT_FLOAT_EQ(m.music->volume(), 0);
  EXPECT_FLOAT_EQ(m.effects->volume(), 1) << "effects untouched";
  EXPECT_FLOAT_EQ(Prefs::getFloat("game Music"), 0);
  m.menu->TurnOffSound();
  EXPECT_FLOAT_EQ(m.effects->volume(), 0);
  m.menu->TurnOnMusic();
  EXPECT_FLOAT_EQ(m.music->volume(), 1);
  EXPECT_FLOAT_EQ(Prefs::getFloat("game Sound"), 0);
  // These two write the integer keys "Music" and "Sound", which are separate from the float keys
  // "game Music" and "game Sound" behind the switches above. The hasKey check shows that the 0 was
  // stored and not merely read from a missing key.
  m.menu->GameMusic(0);
  m.menu->GameSound(1);
  EXPECT_EQ(Prefs::getInt("Music"), 0);
  EXPECT_EQ(Prefs::getInt("Sound"), 1);
  EXPECT_TRUE(Prefs::hasKey("Music"));
}

TEST(MainMenu, PlayerLevelBadgeShowsTheBandOfTheStoredExperience) {
  struct Case {
    int points;
    const char* label;
    float fill;
  };
  // The level is points / 100 rounded down, and the fill is points over the band's upper bound,
  // 100 * (level + 1), not the progress inside the band. So 99 fills 0.99, 100 drops to 100 / 200
  // = 0.5 and 199 reaches 0.995. From 1200 on, neither the label nor the bar is touched.
  const Case cases[] = {
      {0, "LEVEL 0", 0.0f},
      {50, "LEVEL 0", 0.5f},
      {99, "LEVEL 0", 0.99f},
      {100, "LEVEL 1", 0.5f},
      {199, "LEVEL 1", 0.995f},
      {200, "LEVEL 2", 200.0f / 300},
      {1199, "LEVEL 11", 1199.0f / 1200},
      {1200, "scene text", 0.25f},  // left as the scene set it
      {5000, "scene text", 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    menus_test::MenuWorld w;
    Prefs::setInt("GamePlayerLevel", c.points);
    engine::SceneObject* badge = w.hidden("Badge");
    auto* script = badge->addComponent<Korvane_MainMenuLevelPlayerScript>();
    auto* bar = w.child<engine::ui::Image>("Bar", badge);
    auto* text = w.child<engine::ui::Text>("Level", badge);
    // 0.25 matches no fill expected below 1200 points, so finding it afterwards proves that the
    // script left the bar alone.
    bar->setFillAmount(0.25f);
    text->text = "scene text";
    script->PlayerExperiance = bar;
    script->LevelText = text;
    // No frame is stepped after this: the badge has to be complete as soon as it is enabled.
    badge->setActive(true);
    EXPECT_EQ(text->text, c.label);
    EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-6);
  }
}

TEST(MainMenu, PageButtonsOpenTheirAddressesAndAnEmptyOneOpensNothing) {
  menus_test::MenuWorld w;
  auto* script = w.child<Korvane_MainMenuLevelPlayerScript>("Badge", nullptr);
  // The last address is held in static state outside the world, so it is cleared before the checks
  // that rely on it.
  engine::Application::clearLastOpenedURL();
  script->LikeGameFun();
  EXPECT_EQ(engine::Application::lastOpenedURL(), script->storePageUrl);
  script->MoreGameFun();
  EXPECT_EQ(engine::Application::lastOpenedURL(), script->developerPageUrl);
  engine::Application::clearLastOpenedURL();
  script->PRIVACYPOLICY();  // no address by default
  EXPECT_EQ(engine::Application::lastOpenedURL(), "");
  auto* menu = w.child<Korvane_MainMenuScript>("Menu", nullptr);
  menu->LikeGameFun();
  menu->MoreGameFun();
  EXPECT_EQ(engine::Application::lastOpenedURL(), "");
}

struct RewardedVideo : menus_test::MenuWorld {
  RewardedVideo() {
    Prefs::setInt("Cash", 1000);
    Prefs::setInt(AdvertisingWrapper::kSwitchKey, 1);
    AdvertisingWrapper::start(true);
    engine::SceneObject* canvas = hidden("Canvas");
    handler = canvas->addComponent<Inapp_handler>();
    // Loops over the addresses of the three pointers, so each label is created and stored in its
    // own field.
    for (auto** label : {&header, &shop, &skins}) {
      *label = child<engine::ui::Text>("Label", canvas);
      (*label)->text = "old";
    }
    handler->HeaderCash = header;
    handler->txt1 = shop;
    handler->txt2 = skins;
    canvas->setActive(true);
  }
  Inapp_handler* handler = nullptr;
  engine::ui::Text *header = nullptr, *shop = nullptr, *skins = nullptr;
};

// Decision: a rewarded video pays 200 only when watched to the end and only while its
// handler is enabled; a video closed early pays nothing.
TEST(MainMenu, RewardedVideoPaysOnlyOnCompletionWhileTheHandlerIsEnabled) {
  struct Case {
    const char* name;
    bool completed;
    bool handlerEnabled;
    int videos;
    int cashAfter;
  };
  const Case cases[] = {
      {"watched to the end", true, true, 1, 1200},
      {"two videos watched", true, true, 2, 1400},
      {"closed early", false, true, 1, 1000},
      {"handler disabled before the end", true, false, 1, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardedVideo v;
    for (int i = 0; i < c.videos; ++i) {
      v.handler->showRewardVideo();
      ASSERT_TRUE(kits::ads::AdService::instance().showing());
      // Disabled after the video has started, so the case covers a reward that arrives while the
      // handler is off, not a video that failed to start.
      if (!c.handlerEnabled) v.handler->setEnabled(false);
      kits::ads::AdService::instance().finishShowing(c.completed ? kits::ads::AdEnd::Completed
                                                                 : kits::ads::AdEnd::ClosedEarly);
    }
    EXPECT_EQ(K::getCash(), c.cashAfter);
    // No paid case ends on 1000, so that balance can stand for "nothing paid", in which case all
    // three labels keep their old text.
    const std::string shown = c.cashAfter == 1000 ? "old" : std::to_string(c.cashAfter);
    EXPECT_EQ(v.header->text, shown);
    EXPECT_EQ(v.shop->text, shown);
    EXPECT_EQ(v.skins->text, shown);
  }
}

TEST(MainMenu, RewardedVideoWithoutAHandlerInTheSceneAnymorePaysNothing) {
  RewardedVideo v;
  v.handler->showRewardVideo();
  // The step after destroy lets the world finish removing the object before the video ends, so
  // completion finds no handler to pay through.
  v.world.destroy(v.handler->sceneObject());
  v.world.step();
  kits::ads::AdService::instance().finishShowing(kits::ads::AdEnd::Completed);
  EXPECT_EQ(K::getCash(), 1000);
}

TEST(MainMenu, TheMenusVideoButtonsPayTwoHundred) {
  MainMenu m;
  m.open();
  // The first-run set-up gave 300, so 200 more makes 500, and the label follows without another
  // frame.
  m.menu->SetCashOnVideoClomplete();
  EXPECT_EQ(K::getCash(), 500);
  EXPECT_EQ(m.cash->text, "500");
}

TEST(MainMenu, BackKeyQuitsAtOnceWhileTheHandlerIsEnabled) {
  RewardedVideo v;
  v.world.step();
  EXPECT_FALSE(v.world.quitRequested());
  // The key is queued here and taken up by the next step; the step before it shows that a frame
  // without the key does not request quitting.
  v.world.input().queueKey("escape");
  v.world.step();
  EXPECT_TRUE(v.world.quitRequested());

  // A second world is needed because the quit request in the first is already set.
  RewardedVideo disabled;
  disabled.handler->setEnabled(false);
  disabled.world.input().queueKey("escape");
  disabled.world.step();
  EXPECT_FALSE(disabled.world.quitRequested());
}

TEST(MainMenu, InterstitialButtonAsksForItsPlacement) {
  RewardedVideo v;
  v.handler->ads();
  // Asserting the size guards the read of element 0 and shows that one press makes one request.
  ASSERT_EQ(AdvertisingWrapper::interstitialRequests().size(), 1u);
  EXPECT_EQ(AdvertisingWrapper::interstitialRequests()[0], v.handler->interOnModeSelection);
}

}  // namespace
