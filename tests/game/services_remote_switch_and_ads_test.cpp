// The remote advertising switch and the advertising wrapper over the advertising service.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/services/MediationSettings.h"
#include "game/services/RemoteConfig_FB_Script.h"
#include "kits/ads/AdService.h"
#include "kits/remoteconfig/RemoteConfig.h"
#include "tests/support/TempFolder.h"

namespace {

using kits::ads::AdEventKind;
using kits::ads::AdService;
using kits::remoteconfig::RemoteConfig;

// Preferences, the two service singletons and the request list live as long as the process.
// Clearing them on construction and destruction separates the tests, and the static clear lets a
// loop of cases start over inside one test.
struct FreshLaunch {
  FreshLaunch() { clear(); }
  ~FreshLaunch() { clear(); }
  static void clear() {
    engine::Prefs::deleteAll();
    AdService::instance().reset();
    RemoteConfig::instance().reset();
    AdvertisingWrapper::clearRequests();
  }
};

class RemoteSwitch : public ::testing::Test {
 protected:
  // Starts a scene holding the remote-settings component; returns the switch it left.
  int startScene() {
    // The world lasts for this call only, while preferences and the remote-config singleton live
    // on. Two calls in one test thus act like two launches of the same installation.
    engine::World world;
    world.createObject("RemoteConfig")->addComponent<RemoteConfig_FB_Script>();
    world.step();
    // The default of -1 tells a switch that was never written from one stored as 0.
    return engine::Prefs::getInt(AdvertisingWrapper::kSwitchKey, -1);
  }
  std::string source(const std::string& content) {
    std::string path = (folder_.path() / "remote.json").string();
    // The temporary stream is closed at the end of this statement, so the content is in the file
    // before the path is returned. Each call overwrites the same file.
    std::ofstream(path) << content;
    return path;
  }
  FreshLaunch launch_;
  korvane_test::TempFolder folder_;
};

TEST_F(RemoteSwitch, ASuccessfulFetchStoresShowAdsAndroidAFailedOrThrottledOneLeavesIt) {
  struct Case {
    const char* what;
    int storedBefore;  // -1: never written
    const char* file;  // nullptr: no source file (the defaults)
    int expected;      // -1: still never written
  };
  // The defaults store 1, so "broken file keeps 1" would look the same if a failed fetch applied
  // them. The fresh-install rows expecting -1 and the throttled row keeping 0 are the ones that
  // show nothing was written.
  const Case cases[] = {
      {"defaults on a fresh install", -1, nullptr, 1},
      {"switched off remotely", 1, R"({"values": {"ShowAdsAndroid": false}})", 0},
      {"switched on remotely", 0, R"({"values": {"ShowAdsAndroid": true}})", 1},
      {"broken file on a fresh install", -1, R"({"values": )", -1},
      {"broken file keeps 1", 1, R"({"values": )", 1},
      {"throttled keeps 0", 0, R"({"values": {}, "throttledForSeconds": 60})", 0},
      {"throttled on a fresh install", -1, R"({"throttledForSeconds": 60})", -1},
  };
  for (const Case& c : cases) {
    FreshLaunch::clear();
    // Written under the literal key but read back through kSwitchKey, so the rows that keep a
    // stored value also pin the constant's text.
    if (c.storedBefore >= 0) engine::Prefs::setInt("RemoteConfigCheck", c.storedBefore);
    if (c.file) RemoteConfig::instance().setSourceFile(source(c.file));
    EXPECT_EQ(startScene(), c.expected) << c.what;
  }
}

TEST_F(RemoteSwitch, TheLocalThrottleLeavesTheSwitchAsItWas) {
  // Allows one fetch per 3600 seconds; the first startScene uses it up and stores the default 1.
  RemoteConfig::instance().setThrottle(1, 3600);
  EXPECT_EQ(startScene(), 1);
  // A fetch that went through would now turn the 1 into 0, so a switch still at 1 shows that this
  // file was not applied.
  RemoteConfig::instance().setSourceFile(source(R"({"values": {"ShowAdsAndroid": false}})"));
  EXPECT_EQ(startScene(), 1);  // the second fetch within the hour is throttled
  // The reason is checked too, because a fetch failing for another cause would also leave the
  // switch at 1.
  EXPECT_EQ(RemoteConfig::instance().info().reason,
            kits::remoteconfig::FetchFailureReason::Throttled);
}

TEST_F(RemoteSwitch, AnUnavailableServiceStopsBeforeTheFetch) {
  RemoteConfig::instance().setDependencyStatus(
      kits::remoteconfig::DependencyStatus::UnavailableMissing);
  // Built here instead of through startScene because the script's fields are read afterwards,
  // while its world must still exist.
  engine::World world;
  auto* script = world.createObject("RemoteConfig")->addComponent<RemoteConfig_FB_Script>();
  world.step();
  // With no source file a completed fetch would have stored the default 1, so the missing key
  // shows that the defaults were not applied either.
  EXPECT_FALSE(engine::Prefs::hasKey("RemoteConfigCheck"));
  EXPECT_FALSE(script->isFirebaseInitialized);
  EXPECT_EQ(script->dependencyStatus, "UnavailableMissing");
}

// The launch state is declared before the world, so it is cleared before the world is built and
// again after the world is gone.
class Advertising : public ::testing::Test {
 protected:
  std::vector<std::string> sent(AdEventKind kind) { return AdService::instance().placements(kind); }
  FreshLaunch launch_;
  engine::World world_;
};

TEST_F(Advertising, NothingIsRequestedBeforeTheStartNorWhileTheSwitchIsOff) {
  engine::Prefs::setInt("RemoteConfigCheck", 1);
  AdvertisingWrapper::requestInterstitial("Before");  // not started yet
  AdvertisingWrapper::start(false);
  // The switch goes off after the start, which shows that it is read at each request and not just
  // once at the start.
  engine::Prefs::setInt("RemoteConfigCheck", 0);
  AdvertisingWrapper::requestInterstitial("Off");
  AdvertisingWrapper::loadRewardedVideo("Reward");
  EXPECT_FALSE(AdvertisingWrapper::showRewardedVideo("Reward"));
  EXPECT_FALSE(AdvertisingWrapper::showBanner("Banner"));
  EXPECT_TRUE(sent(AdEventKind::Load).empty());
  EXPECT_TRUE(sent(AdEventKind::BannerShown).empty());
  // The game's own list still holds what it asked for.
  EXPECT_EQ(AdvertisingWrapper::interstitialRequests(),
            (std::vector<std::string>{"Before", "Off"}));

  // Switching back on needs no second start. The earlier "Before" and "Off" are not sent late: the
  // service sees "On" alone, loaded and shown once.
  engine::Prefs::setInt("RemoteConfigCheck", 1);
  AdvertisingWrapper::requestInterstitial("On");
  EXPECT_EQ(sent(AdEventKind::Load), std::vector<std::string>{"On"});
  EXPECT_EQ(sent(AdEventKind::Show), std::vector<std::string>{"On"});
}

TEST_F(Advertising, TheStartHandsTheConsentToEachPartnerOnceAndRequestsFollowIt) {
  for (bool consent : {true, false}) {
    FreshLaunch::clear();
    engine::Prefs::setInt("RemoteConfigCheck", 1);
    AdvertisingWrapper::start(consent);
    // Passes the opposite consent on purpose; had it taken effect, the partner check below would
    // see the wrong value.
    AdvertisingWrapper::start(!consent);  // the running service is not restarted
    const auto& partners = AdService::instance().partnerConsents();
    // Compared first because the loop below would pass without checking anything if no partner had
    // been told.
    ASSERT_EQ(partners.size(), MediationSettings::mediationPartners.size());
    for (const auto& [name, given] : partners) EXPECT_EQ(given, consent) << name;
    AdvertisingWrapper::showBanner(MediationSettings::bannerAdUnitId);
    // The banner is the latest event, so back() is its record; it is personalised exactly when
    // consent was given.
    EXPECT_EQ(AdService::instance().events().back().personalised, consent);
  }
}

TEST_F(Advertising, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  engine::Prefs::setInt("RemoteConfigCheck", 1);
  AdvertisingWrapper::start(true);
  int paid = 0, notified = 0;
  const int subscription = AdvertisingWrapper::subscribeRewardedCompleted([&] { ++notified; });
  const std::string& placement = MediationSettings::rewardedAdUnitId;
  // The first round closes early and pays nothing, the second is completed and pays 200. A total
  // of 400 would mean that closing early pays as well.
  for (auto end : {kits::ads::AdEnd::ClosedEarly, kits::ads::AdEnd::Completed}) {
    AdvertisingWrapper::loadRewardedVideo(placement);
    ASSERT_TRUE(AdvertisingWrapper::showRewardedVideo(placement, [&] { paid += 200; }));
    AdService::instance().finishShowing(end);
  }
  EXPECT_EQ(paid, 200);
  EXPECT_EQ(notified, 1);
  AdvertisingWrapper::unsubscribe(subscription);

  // Shown without a script: it ends on its own after a few seconds, watched to the end.
  AdvertisingWrapper::loadRewardedVideo(placement);
  // By now the subscriber is gone but the callback passed here still pays, so paid reaches 400
  // while notified stays at 1.
  ASSERT_TRUE(AdvertisingWrapper::showRewardedVideo(placement, [&] { paid += 200; }));
  // The extra 0.1 second carries the world past the moment at which the video ends by itself.
  world_.runFor(AdService::kAutoFinishSeconds + 0.1);
  EXPECT_EQ(paid, 400);
  EXPECT_EQ(notified, 1);
}

}  // namespace
