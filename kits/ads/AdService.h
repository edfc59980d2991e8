#pragma once
// The advertising service: interstitials and rewarded videos loaded and shown by placement
// name, banners shown and hidden by placement, and a set of mediation partners that each
// receive the player's consent when the service is started.
//
// There is no advertising network behind it. A load is answered at once (or after the load
// delay, see setLoadSeconds) and never fails; a shown advertisement stays "on screen" until
// `finishShowing` ends it (the automation command `ad complete|close` does this) or, unless
// the service is held by a script, until kAutoFinishSeconds of real time have passed, when it
// counts as watched to the end. Every start, load, show, finish and banner change is logged
// ("ads: ...", with its placement and whether it is personalised) and kept in `events()`, so
// that tests and scripts can see what was asked.
//
// The service knows nothing of the game's switches: the game's wrapper decides whether a
// request is made at all. Requests made before `start` are refused (logged and recorded as
// Refused events, never as loads). Process-wide, like the platform service it models;
// `reset` returns it to the state of a fresh launch (tests).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace kits::ads {

enum class AdFormat { Interstitial, Rewarded, Banner };

enum class AdEventKind {
  Start,           // the service was started (placement: the application id)
  PartnerConsent,  // a mediation partner received the consent (placement: the partner)
  Load,            // a load was requested
  Loaded,          // a load finished
  Show,            // an advertisement went on screen
  NotLoaded,       // a show was asked for a placement with nothing loaded: nothing shown
  Completed,       // watched to the end
  Closed,          // closed early (rewarded videos: no reward)
  BannerShown,
  BannerHidden,
  Refused,  // asked for before the service was started
};

struct AdEvent {
  AdEventKind kind = AdEventKind::Load;
  AdFormat format = AdFormat::Interstitial;
  std::string placement;
  bool personalised = false;
};

// How a shown advertisement ended.
enum class AdEnd { Completed, ClosedEarly };

class AdService {
 public:
  // Seconds of real time a shown advertisement stays when nothing ends it.
  static constexpr double kAutoFinishSeconds = 3;
  // How many events the service keeps (the oldest are dropped first).
  static constexpr std::size_t kMaxEvents = 1024;

  static AdService& instance();

  // Starts the service with the player's consent and hands that consent to every partner.
  // Later calls are logged and ignored (the running service is not restarted). Returns at once.
  void start(const std::string& applicationId, bool consent,
             const std::vector<std::string>& partners);
  bool started() const { return started_; }
  // The consent the service was started with; requests are personalised only with it.
  bool consent() const { return consent_; }
  // The consent each partner received, by partner name, in start order.
  const std::vector<std::pair<std::string, bool>>& partnerConsents() const { return partners_; }

  // Asks for an advertisement of `placement` to be loaded. False (nothing requested) before
  // start or while one of that placement is already loaded or loading.
  bool load(AdFormat format, const std::string& placement);
  bool isLoaded(AdFormat format, const std::string& placement) const;
  // Puts a loaded advertisement on screen; it is used up. False when nothing is loaded for
  // the placement or another advertisement is on screen (a NotLoaded event is recorded).
  // `ended` is called once when it leaves the screen.
  bool show(AdFormat format, const std::string& placement, std::function<void(AdEnd)> ended = {});
  // Banners need no load; showing one that shows, or hiding one that does not, does nothing.
  bool showBanner(const std::string& placement);
  void hideBanner(const std::string& placement);
  bool bannerShown(const std::string& placement) const;

  // The advertisement on screen, if any.
  bool showing() const { return showing_.active; }
  const std::string& showingPlacement() const { return showing_.placement; }
  AdFormat showingFormat() const { return showing_.format; }
  // Ends the advertisement on screen; false when none is showing.
  bool finishShowing(AdEnd end);

  // Rewarded-video completion notification: called with the placement of every rewarded
  // video watched to the end. Returns an id for unsubscribe.
  int subscribeRewardedCompleted(std::function<void(const std::string& placement)> fn);
  void unsubscribe(int id);

  // Advances the service's real-time clock by `realSeconds`: loads finish, and an unheld
  // advertisement that has shown kAutoFinishSeconds ends as completed. `attachClock` makes a
  // world call it at every frame with the frame's real (unscaled) duration.
  void tick(double realSeconds);
  static void attachClock(engine::World& world);
  // While held (automation scripts), shown advertisements wait for finishShowing.
  void setHeldByScript(bool held) { held_ = held; }
  bool heldByScript() const { return held_; }
  // Seconds a load takes (default 0: loaded at once).
  void setLoadSeconds(double seconds) { loadSeconds_ = seconds < 0 ? 0 : seconds; }

  // The last kMaxEvents events, oldest first.
  const std::vector<AdEvent>& events() const { return events_; }
  // The placements of every event of `kind`, oldest first.
  std::vector<std::string> placements(AdEventKind kind) const;
  void clearEvents() { events_.clear(); }
  // Back to a fresh launch: not started, nothing loaded or shown, no subscribers, no events.
  void reset();

 private:
  struct Pending {
    AdFormat format;
    std::string placement;
    double readyAt;
    bool ready;
  };
  struct Showing {
    bool active = false;
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    double since = 0;
    std::function<void(AdEnd)> ended;
  };
  void record(AdEventKind kind, AdFormat format, const std::string& placement);
  Pending* find(AdFormat format, const std::string& placement);
  const Pending* find(AdFormat format, const std::string& placement) const;

  bool started_ = false;
  bool consent_ = false;
  bool held_ = false;
  double now_ = 0;
  double loadSeconds_ = 0;
  std::vector<std::pair<std::string, bool>> partners_;
  std::vector<Pending> loads_;
  std::vector<std::string> banners_;
  Showing showing_;
  struct Subscriber {
    int id;
    std::function<void(const std::string&)> fn;
  };
  std::vector<Subscriber> subscribers_;
  int nextId_ = 1;
  std::vector<AdEvent> events_;
};

const char* formatName(AdFormat format);
const char* eventName(AdEventKind kind);

}  // namespace kits::ads
