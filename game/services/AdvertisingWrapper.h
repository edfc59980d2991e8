#pragma once
// The game's single door to the advertising service. This build has no advertising
// network behind it: a request is logged and remembered, returns at once and never fails,
// so callers can ask for an advertisement and carry on in the same frame.
#include <string>
#include <vector>

class AdvertisingWrapper {
 public:
  // Asks for an interstitial of the named placement, to be shown once it has loaded.
  static void requestInterstitial(const std::string& placementName);

  // Every placement asked for since launch (or the last clear), oldest first.
  static const std::vector<std::string>& interstitialRequests();
  static void clearRequests();
};
