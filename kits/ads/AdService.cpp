/*
 * Simulates an advertising service on a clock of its own, now_, which moves only in tick. A
 * placement goes from load into loads_, becomes ready at once or in a later tick, and is taken out
 * by show into the single showing_ slot, which finishShowing empties before it tells the
 * callbacks. Banners are kept apart as a plain list of names and neither use that slot nor need a
 * load. Requests that pass or fail a check leave their trace through record, which stamps each
 * event with the consent held at that moment, so start must come first.
 */
#include "kits/ads/AdService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kits::ads {
namespace {

// Ticks the service once a frame with the frame's real duration.
class AdClock : public engine::WorldSystem {
 public:
  explicit AdClock(engine::World& world) : world_(world) {}
  // The step passed in is ignored in favour of the unscaled frame time, so loads and
  // advertisements keep real time whatever the game's time scale is.
  void fixedStep(double) override { AdService::instance().tick(world_.unscaledDeltaTime()); }

 private:
  engine::World& world_;
};

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace

const char* formatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded video";
    case AdFormat::Banner:
      return "banner";
  }
  // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
  // warn when a new format is not handled above.
  return "?";
}

const char* eventName(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::Start:
      return "start";
    case AdEventKind::PartnerConsent:
      return "partner consent";
    case AdEventKind::Load:
      return "load";
    case AdEventKind::Loaded:
      return "loaded";
    case AdEventKind::Show:
      return "show";
    case AdEventKind::NotLoaded:
      return "not loaded";
    case AdEventKind::Completed:
      return "completed";
    case AdEventKind::Closed:
      return "closed early";
    case AdEventKind::BannerShown:
      return "banner shown";
    case AdEventKind::BannerHidden:
      return "banner hidden";
    case AdEventKind::Refused:
      return "refused (not started)";
  }
  return "?";
}

AdService& AdService::instance() {
  static AdService service;
  return service;
}

void AdService::attachClock(engine::World& world) {
  world.system<AdClock>();
}

// For Start and PartnerConsent, placement holds the application id or the partner name, and format
// is only a filler that the log line leaves out.
void AdService::record(AdEventKind kind, AdFormat format, const std::string& placement) {
  AdEvent e{kind, format, placement, started_ && consent_};
  // Trimming drops half of the list in one go, so the costly shift at the front is rare: the call
  // that finds 1024 events erases the oldest 512 and leaves 513 after its own is added.
  if (events_.size() >= kMaxEvents)
    events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back(e);
  std::string line = std::string("ads: ") + eventName(kind);
  if (kind == AdEventKind::Start) {
    line += " " + quoted(placement) + (consent_ ? " with consent" : " without consent");
  } else if (kind == AdEventKind::PartnerConsent) {
    line += " " + quoted(placement) + (consent_ ? " true" : " false");
  } else {
    line += std::string(" ") + formatName(format) + " " + quoted(placement);
    if (kind == AdEventKind::Load || kind == AdEventKind::Show || kind == AdEventKind::BannerShown)
      line += e.personalised ? " (personalised)" : " (not personalised)";
  }
  engine::log::info(line);
}

void AdService::start(const std::string& applicationId, bool consent,
                      const std::vector<std::string>& partners) {
  if (started_) {
    engine::log::info("ads: already started; the consent stays " +
                      std::string(consent_ ? "true" : "false"));
    return;
  }
  // Both flags are set before the first record, which reads them for the event and for the consent
  // wording in the log.
  started_ = true;
  consent_ = consent;
  record(AdEventKind::Start, AdFormat::Interstitial, applicationId);
  for (const std::string& partner : partners) {
    partners_.emplace_back(partner, consent);
    record(AdEventKind::PartnerConsent, AdFormat::Interstitial, partner);
  }
}

// The pointer leads into loads_ and is good only until that vector grows or shrinks.
AdService::Pending* AdService::find(AdFormat format, const std::string& placement) {
  for (Pending& p : loads_)
    if (p.format == format && p.placement == placement) return &p;
  return nullptr;
}

const AdService::Pending* AdService::find(AdFormat format, const std::string& placement) const {
  // Casting const away is harmless here, since the other overload changes nothing and its result
  // becomes const again on return.
  return const_cast<AdService*>(this)->find(format, placement);
}

bool AdService::load(AdFormat format, const std::string& placement) {
  if (!started_) {
    record(AdEventKind::Refused, format, placement);
    return false;
  }
  if (find(format, placement)) return false;
  // The finishing time is fixed now, so a later setLoadSeconds affects only loads asked for after
  // it.
  loads_.push_back(Pending{format, placement, now_ + loadSeconds_, false});
  record(AdEventKind::Load, format, placement);
  // Without a delay the load is ready before this call returns, so a caller may show it straight
  // away without waiting for a tick.
  if (loadSeconds_ <= 0) {
    loads_.back().ready = true;
    record(AdEventKind::Loaded, format, placement);
  }
  return true;
}

bool AdService::isLoaded(AdFormat format, const std::string& placement) const {
  const Pending* p = find(format, placement);
  return p && p->ready;
}

bool AdService::show(AdFormat format, const std::string& placement,
                     std::function<void(AdEnd)> ended) {
  if (!started_) {
    record(AdEventKind::Refused, format, placement);
    return false;
  }
  Pending* p = find(format, placement);
  // When another advertisement occupies the screen, the loaded one stays in loads_ and can be
  // shown later.
  if (!p || !p->ready || showing_.active) {
    record(AdEventKind::NotLoaded, format, placement);
    return false;
  }
  // Subtracting the start of the vector turns the pointer into an index. Once erased, the same
  // placement can be loaded again even while this advertisement is still on screen.
  loads_.erase(loads_.begin() + (p - loads_.data()));
  showing_ = Showing{true, format, placement, now_, std::move(ended)};
  record(AdEventKind::Show, format, placement);
  return true;
}

bool AdService::showBanner(const std::string& placement) {
  if (!started_) {
    record(AdEventKind::Refused, AdFormat::Banner, placement);
    return false;
  }
  // Success means that the banner is up, so a repeated request returns true but adds no second
  // entry or event; one hideBanner is then enough.
  if (bannerShown(placement)) return true;
  banners_.push_back(placement);
  record(AdEventKind::BannerShown, AdFormat::Banner, placement);
  return true;
}

void AdService::hideBanner(const std::string& placement) {
  auto it = std::find(banners_.begin(), banners_.end(), placement);
  if (it == banners_.end()) return;
  banners_.erase(it);
  record(AdEventKind::BannerHidden, AdFormat::Banner, placement);
}

bool AdService::bannerShown(const std::string& placement) const {
  return std::find(banners_.begin(), banners_.end(), placement) != banners_.end();
}

bool AdService::finishShowing(AdEnd end) {
  if (!showing_.active) return false;
  // The slot is emptied before any callback runs, so a callback may show the next advertisement,
  // and a nested finishShowing cannot end this one twice. The local copy keeps the callback and
  // the placement alive meanwhile.
  Showing was = std::move(showing_);
  showing_ = Showing{};
  const bool completed = end == AdEnd::Completed;
  record(completed ? AdEventKind::Completed : AdEventKind::Closed, was.format, was.placement);
  // The caller of show hears first, whatever the ending; subscribers follow, and only for a
  // completed rewarded video.
  if (was.ended) was.ended(end);
  if (completed && was.format == AdFormat::Rewarded) {
    // A subscriber may subscribe or unsubscribe others; walk a copy.
    auto snapshot = subscribers_;
    for (const Subscriber& s : snapshot) {
      // A subscriber removed by an earlier one in this round is skipped, while one added during
      // the round waits for the next completion.
      bool still = std::any_of(subscribers_.begin(), subscribers_.end(),
                               [&](const Subscriber& x) { return x.id == s.id; });
      if (still && s.fn) s.fn(was.placement);
    }
  }
  return true;
}

int AdService::subscribeRewardedCompleted(std::function<void(const std::string&)> fn) {
  subscribers_.push_back({nextId_, std::move(fn)});
  return nextId_++;
}

void AdService::unsubscribe(int id) {
  subscribers_.erase(std::remove_if(subscribers_.begin(), subscribers_.end(),
                                    [id](const Subscriber& s) { return s.id == id; }),
                     subscribers_.end());
}

void AdService::tick(double realSeconds) {
  if (realSeconds > 0) now_ += realSeconds;
  // Loads are settled before the auto-finish, so one that falls due in this tick is already ready
  // when the ending callbacks run. Those callbacks may also call load, which could move the
  // elements this loop refers to.
  for (Pending& p : loads_) {
    if (!p.ready && now_ + 1e-6 >= p.readyAt) {
      p.ready = true;
      record(AdEventKind::Loaded, p.format, p.placement);
    }
  }
  // The small tolerance absorbs rounding in the summed frame times: an advertisement shown at 10
  // ends on the first tick that brings the clock to 13, even if the sum falls a hair short.
  if (showing_.active && !held_ && now_ + 1e-6 >= showing_.since + kAutoFinishSeconds)
    finishShowing(AdEnd::Completed);
}

std::vector<std::string> AdService::placements(AdEventKind kind) const {
  std::vector<std::string> out;
  for (const AdEvent& e : events_)
    if (e.kind == kind) out.push_back(e.placement);
  return out;
}

// Replacing the whole object also lifts the script hold, zeroes the clock and the load delay, and
// restarts subscriber ids at 1.
void AdService::reset() {
  *this = AdService();
}

}  // namespace kits::ads
