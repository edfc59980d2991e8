#pragma once
// The web pages the menus open: the game's page in the app store, the maker's page there and
// the privacy policy. They are handed to engine::Application::openURL, which accepts only
// http(s) addresses and starts the platform's opener with the address as its one argument
// (no shell). An empty address opens nothing (the privacy policy is empty by default).
#include <string>

struct WebAddresses {
  static inline std::string storePageURL =
      "https://play.example.com/store/apps/details?id=com.korvane.game";
  static inline std::string makerPageURL =
      "https://play.example.com/store/apps/dev?id=korvane.studio";
  static inline std::string privacyPolicyURL;
};
