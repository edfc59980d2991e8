/*
 * Takes the AdService singleton through its cycle: start, load, show, finish. The service records
 * what happens as events, and the tests read the placement names back by kind. A load is used up
 * by one show, which ends through finishShowing or through a world clock attached to the service.
 * The fixture resets the service before and after each test, because the one instance would carry
 * its state into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "kits/ads/AdService.h"

namespace {

using kits::ads::AdEnd;
using kits::ads::AdEventKind;
using kits::ads::AdFormat;
using kits::ads::AdService;

class AdServiceTest : public ::testing::Test {
 protected:
  AdServiceTest() { ads().reset(); }
  ~AdServiceTest() override { ads().reset(); }
  static AdService& ads() { return AdService::instance(); }
};

TEST_F(AdServiceTest, NothingIsRequestedBeforeStartAndStartHandsTheConsentToEveryPartner) {
  EXPECT_FALSE(ads().load(AdFormat::Interstitial, "Inter"));
  EXPECT_FALSE(ads().showBanner("Banner"));
  EXPECT_TRUE(ads().placements(AdEventKind::Load).empty());
  // A request before the start is recorded as refused, in call order, and does not count as a
  // load.
  EXPECT_EQ(ads().placements(AdEventKind::Refused), (std::vector<std::string>{"Inter", "Banner"}));

  ads().start("app", false, {"video", "display"});
  ads().start("app", true, {"video", "display", "late"});  // not restarted
  // The first start wins: the later consent of true is ignored and the partner "late" is not
  // added.
  EXPECT_FALSE(ads().consent());
  const std::vector<std::pair<std::string, bool>> partners = {{"video", false}, {"display", false}};
  EXPECT_EQ(ads().partnerConsents(), partners);
  EXPECT_EQ(ads().placements(AdEventKind::Start).size(), 1u);

  ASSERT_TRUE(ads().load(AdFormat::Interstitial, "Inter"));
  EXPECT_FALSE(ads().events().back().personalised);
}

TEST_F(AdServiceTest, ConsentedRequestsArePersonalised) {
  ads().start("app", true, {"video"});
  ads().load(AdFormat::Rewarded, "Reward");
  ads().showBanner("Banner");
  for (const auto& e : ads().events()) {
    // Other kinds, such as the start event, are passed over, since only these two are expected to
    // carry the consent.
    if (e.kind == AdEventKind::Load || e.kind == AdEventKind::BannerShown) {
      EXPECT_TRUE(e.personalised) << kits::ads::eventName(e.kind);
    }
  }
}

TEST_F(AdServiceTest, RewardedVideoNotifiesOnlyWhenWatchedToTheEnd) {
  ads().start("app", true, {});
  std::vector<std::string> completed;
  // The id is kept because it is what unsubscribe takes.
  const int id =
      ads().subscribeRewardedCompleted([&](const std::string& p) { completed.push_back(p); });
  std::vector<AdEnd> ends;

  // Nothing loaded: nothing shown.
  EXPECT_FALSE(ads().show(AdFormat::Rewarded, "Reward"));
  ASSERT_TRUE(ads().load(AdFormat::Rewarded, "Reward"));
  EXPECT_FALSE(ads().load(AdFormat::Rewarded, "Reward"));  // already loaded
  ASSERT_TRUE(ads().show(AdFormat::Rewarded, "Reward", [&](AdEnd e) { ends.push_back(e); }));
  EXPECT_TRUE(ads().showing());
  EXPECT_FALSE(ads().isLoaded(AdFormat::Rewarded, "Reward"));  // used up
  EXPECT_TRUE(ads().finishShowing(AdEnd::ClosedEarly));
  EXPECT_TRUE(completed.empty());

  ads().load(AdFormat::Rewarded, "Reward");
  ads().show(AdFormat::Rewarded, "Reward", [&](AdEnd e) { ends.push_back(e); });
  EXPECT_TRUE(ads().finishShowing(AdEnd::Completed));
  EXPECT_FALSE(ads().finishShowing(AdEnd::Completed));  // nothing on show any more
  EXPECT_EQ(completed, std::vector<std::string>{"Reward"});
  // The callback given to show hears of both endings, while the subscription heard only of the
  // completed one.
  EXPECT_EQ(ends, (std::vector<AdEnd>{AdEnd::ClosedEarly, AdEnd::Completed}));

  ads().unsubscribe(id);
  ads().load(AdFormat::Rewarded, "Reward");
  ads().show(AdFormat::Rewarded, "Reward");
  ads().finishShowing(AdEnd::Completed);
  // The third video ran to its end, but after the unsubscribe the count stays at 1.
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(AdServiceTest, AnUnheldAdvertisementEndsAfterAFewSecondsOfRealTimeAHeldOneWaits) {
  ads().start("app", false, {});
  for (bool held : {false, true}) {
    engine::World world;
    // Each pass has a new world, so the service must be attached to its clock again.
    AdService::attachClock(world);
    ads().setHeldByScript(held);
    ads().load(AdFormat::Interstitial, "Inter");
    ASSERT_TRUE(ads().show(AdFormat::Interstitial, "Inter"));
    world.setTimeScale(0);  // real time, not game time
    // Stops 0.1 s before the limit; the next run of 0.2 s ends 0.1 s after it.
    world.runFor(AdService::kAutoFinishSeconds - 0.1);
    EXPECT_TRUE(ads().showing()) << "held " << held;
    world.runFor(0.2);
    EXPECT_EQ(ads().showing(), held) << "held " << held;
    // Ends the held advertisement. In the first pass nothing is on show any more and the call has
    // no effect, which is why the counts below come to one completed, by the clock, and one
    // closed.
    ads().finishShowing(AdEnd::ClosedEarly);
  }
  EXPECT_EQ(ads().placements(AdEventKind::Completed).size(), 1u);
  EXPECT_EQ(ads().placements(AdEventKind::Closed).size(), 1u);
}

TEST_F(AdServiceTest, ALoadThatTakesTimeCannotBeShownBeforeItHasLoaded) {
  ads().start("app", false, {});
  ads().setLoadSeconds(1);
  engine::World world;
  AdService::attachClock(world);
  ads().load(AdFormat::Rewarded, "Reward");
  EXPECT_FALSE(ads().show(AdFormat::Rewarded, "Reward"));
  EXPECT_EQ(ads().placements(AdEventKind::NotLoaded), std::vector<std::string>{"Reward"});
  EXPECT_FALSE(ads().load(AdFormat::Rewarded, "Reward"));  // still loading: not asked again
  // Slightly more than the one second of loading, so the end of the load is safely past.
  world.runFor(1.05);
  EXPECT_TRUE(ads().show(AdFormat::Rewarded, "Reward"));
}

}  // namespace
