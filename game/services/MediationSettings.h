#pragma once
// The advertising settings fixed at launch: the consent handed to the advertising service,
// the application and placement identifiers the wrapper and its callers name, the banner
// sizes and corners, and the mediation partners that receive the consent. Only `userConsent`
// changes while the game runs (the consent screen sets it).
#include <glm/vec2.hpp>
#include <string>
#include <vector>

enum class BannerPosition { TopLeft, TopRight, BottomLeft, BottomRight, Top, Bottom };

struct MediationSettings {
  static inline bool userConsent = false;

  static inline std::string applicationId = "korvane-android";
  static inline std::string bannerAdUnitId = "Banner_Menu";
  static inline std::string bigBannerAdUnitId = "Banner_Big";
  static inline std::string rectangleAdUnitId = "Banner_Rectangle";
  static inline std::string interOnModeSelection = "Interstitial_ModeSelection";
  static inline std::string interOnSelectionAdUnitId = "Interstitial_BackToMenu";
  static inline std::string interOnGpEndAdUnitId = "Interstitial_GameplayEnd";
  static inline std::string rewardedAdUnitId = "Rewarded_Cash";
  static inline std::string ExtraBigbannerLeftAdUnitId = "Banner_ExtraLeft";
  static inline std::string ExtraBigbannerRightAdUnitId = "Banner_ExtraRight";
  static inline std::string interOnPauseAdUnitId;  // empty: no interstitial on pause

  static inline glm::vec2 bannerSize{300, 45};
  static inline BannerPosition bannerPosition = BannerPosition::TopLeft;
  static inline glm::vec2 bigBannerSize{250, 270};
  static inline BannerPosition BigbannerPosition = BannerPosition::TopRight;
  static inline glm::vec2 ExtraBigBannerSize{300, 40};
  static inline BannerPosition ExtraBannerPositionLeft = BannerPosition::BottomLeft;
  static inline BannerPosition ExtraBannerPositionright = BannerPosition::BottomRight;
  static inline glm::vec2 ExtraBigBannerSizeSmall{250, 280};
  static inline glm::vec2 BannerGamePlay{280, 50};

  // The mediation partners, each handed the consent when the service starts.
  static inline std::vector<std::string> mediationPartners = {
      "mediation_video", "mediation_display", "mediation_house"};
};
