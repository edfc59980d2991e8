#pragma once
// The game's single door to the advertising service. This build has no advertising
// network behind it: a request is logged and remembered, returns at once and never fails,
// so callers can ask for an advertisement and carry on in the same frame.
#include <functional>
#include <string>
#include <vector>

class AdvertisingWrapper {
 public:
  // Asks for an interstitial of the named placement, to be shown once it has loaded.
  static void requestInterstitial(const std::string& placementName);

  // Every placement asked for since launch (or the last clear), oldest first.
  static const std::vector<std::string>& interstitialRequests();
  // Forgets the requests, and any rewarded video loaded or on show (listeners stay).
  static void clearRequests();

  // ---- Rewarded videos ----
  // Asks for a rewarded video of the placement to be loaded (nothing new is asked while one
  // is loaded). Without a network the video is ready at once.
  static void loadRewardedVideo(const std::string& placementName);
  // Shows the loaded rewarded video; false, showing nothing, when none is loaded.
  static bool showRewardedVideo(const std::string& placementName);
  // Whether a rewarded video is on show.
  static bool rewardedVideoShowing();
  // The video on show ends: watched to the end (every completion listener is told) or closed
  // early (nobody is told). False when no video was showing.
  static bool endRewardedVideo(bool completed);
  // Listeners of completed rewarded videos; the id removes the listener again.
  static int addRewardedVideoCompletedListener(std::function<void()> listener);
  static void removeRewardedVideoCompletedListener(int id);
};
