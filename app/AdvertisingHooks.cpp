// Answers the automation command `ad complete|close`: the advertisement on show ends,
// watched to the end or closed early.
#include "app/AutomationHooks.h"
#include "kits/ads/AdService.h"

namespace app {
namespace {

[[maybe_unused]] const int kAdHook =
    AutomationHooks::instance().addAd([](engine::World&, AdOutcome outcome) {
      return kits::ads::AdService::instance().finishShowing(outcome == AdOutcome::Completed
                                                                ? kits::ads::AdEnd::Completed
                                                                : kits::ads::AdEnd::ClosedEarly);
    });

}  // namespace
}  // namespace app
