/*
 * Checks how configuration values are fetched from a file, activated and read, and how fetches
 * fail or are throttled. A fetch only stages values; getBoolean sees them after activate().
 * RemoteConfig is one shared instance, so the fixture resets it around each test and gives it a
 * clock that reads now_, which the tests move by hand.
 */
#include "kits/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

using namespace kits::remoteconfig;

class RemoteConfigTest : public ::testing::Test {
 protected:
  RemoteConfigTest() {
    config().reset();
    config().setClock([this] { return now_; });
    config().setDefaults({{"ShowAdsAndroid", true}, {"GameEasy", false}});
  }
  // The clock lambda reads now_ through this fixture, so the shared instance must not keep it
  // afterwards.
  ~RemoteConfigTest() override { config().reset(); }
  static RemoteConfig& config() { return RemoteConfig::instance(); }

  std::string write(const std::string& name, const std::string& content) {
    std::string path = (folder_.path() / name).string();
    // The stream is a temporary, so the file is written and closed before the path is returned.
    std::ofstream(path) << content;
    return path;
  }
  TaskOutcome fetch(double cache = 0) {
    // No test expects Canceled, so a callback that did not run would show. It writes to a local
    // variable, so it has to run before config().fetch returns.
    TaskOutcome outcome = TaskOutcome::Canceled;
    config().fetch(cache, [&](TaskOutcome o) { outcome = o; });
    return outcome;
  }

  korvane_test::TempFolder folder_;
  double now_ = 100;
};

TEST_F(RemoteConfigTest, WithoutASourceTheDefaultsHoldAfterASuccessfulFetch) {
  bool available = false;
  config().checkAndFixDependencies(
      [&](DependencyStatus s) { available = s == DependencyStatus::Available; });
  EXPECT_TRUE(available);
  EXPECT_EQ(fetch(), TaskOutcome::Completed);
  EXPECT_EQ(config().info().status, LastFetchStatus::Success);
  EXPECT_TRUE(config().activate());
  EXPECT_TRUE(config().getBoolean("ShowAdsAndroid"));
  EXPECT_FALSE(config().getBoolean("GameEasy"));
  EXPECT_FALSE(config().getBoolean("NeverRegistered"));
}

TEST_F(RemoteConfigTest, FetchedValuesCountOnlyOnceActivated) {
  // GameEasy is given as the string "TRUE", which getBoolean must still read as true.
  config().setSourceFile(
      write("remote.json", R"({"values": {"ShowAdsAndroid": false, "GameEasy": "TRUE"}})"));
  EXPECT_EQ(fetch(), TaskOutcome::Completed);
  EXPECT_TRUE(config().getBoolean("ShowAdsAndroid"));  // still the default
  EXPECT_TRUE(config().activate());
  EXPECT_FALSE(config().getBoolean("ShowAdsAndroid"));
  EXPECT_TRUE(config().getBoolean("GameEasy"));
  EXPECT_FALSE(config().activate());  // nothing new
}

TEST_F(RemoteConfigTest, AMissingOrBrokenSourceIsAFailedFetchThatChangesNothing) {
  const std::string sources[] = {
      (folder_.path() / "absent.json").string(),
      write("syntax.json", R"({"values": {"ShowAdsAndroid": fal)"),
      write("list.json", R"([1, 2])"),
      write("kind.json", R"({"values": {"ShowAdsAndroid": [true]}})"),
      write("key.json", R"({"valuse": {}})"),
  };
  for (const std::string& source : sources) {
    config().setSourceFile(source);
    EXPECT_EQ(fetch(), TaskOutcome::Faulted) << source;
    EXPECT_EQ(config().info().status, LastFetchStatus::Failure) << source;
    EXPECT_EQ(config().info().reason, FetchFailureReason::Error) << source;
    EXPECT_FALSE(config().activate()) << source;
    EXPECT_TRUE(config().getBoolean("ShowAdsAndroid")) << source;
    now_ += 1000;  // keep clear of the throttle
  }
}

TEST_F(RemoteConfigTest, TooManyFetchesInTheWindowAreThrottledUntilItMovesOn) {
  config().setThrottle(2, 60);
  EXPECT_EQ(fetch(), TaskOutcome::Completed);
  now_ = 110;
  EXPECT_EQ(fetch(), TaskOutcome::Completed);
  // The window holds the fetches at 100 and 110, so the limit of 2 is reached until the first
  // leaves it at 100 + 60 = 160. The refused fetch does not count: otherwise 110 and 120 would
  // still block the one at 160.5.
  now_ = 120;
  EXPECT_EQ(fetch(), TaskOutcome::Faulted);
  EXPECT_EQ(config().info().status, LastFetchStatus::Failure);
  EXPECT_EQ(config().info().reason, FetchFailureReason::Throttled);
  EXPECT_DOUBLE_EQ(config().info().throttledEndTime, 160);
  now_ = 160.5;
  EXPECT_EQ(fetch(), TaskOutcome::Completed);
}

TEST_F(RemoteConfigTest, AFreshCacheAnswersWithoutAFetchAndTheSourceMayThrottle) {
  config().setThrottle(1, 60);
  EXPECT_EQ(fetch(), TaskOutcome::Completed);
  now_ = 130;
  // The last fetch is 30 s old, well within the 3600 s allowed; with 0 no age is fresh enough.
  EXPECT_EQ(fetch(3600), TaskOutcome::Completed);  // from the cache, not counted
  EXPECT_EQ(fetch(0), TaskOutcome::Faulted);       // a fresh fetch is throttled

  config().reset();
  config().setClock([this] { return now_; });
  // Here the refusal comes from the source itself: 30 s counted from 130 gives an end time of 160.
  config().setSourceFile(write("slow.json", R"({"values": {}, "throttledForSeconds": 30})"));
  EXPECT_EQ(fetch(), TaskOutcome::Faulted);
  EXPECT_EQ(config().info().reason, FetchFailureReason::Throttled);
  EXPECT_DOUBLE_EQ(config().info().throttledEndTime, now_ + 30);
}

}  // namespace
