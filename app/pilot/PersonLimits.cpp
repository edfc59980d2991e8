/*
 * Stands between the pilot's senses and its hands to make it play like a person. On the way in,
 * perceive() drops enemies not yet noticed, reduces others to a known direction and shifts the aim
 * at those in sight. On the way out, limit() caps the turning speed and now and then lets go of
 * the controls. Both need the frames in time order, because memory, aim error and pauses are kept
 * as times and compared with the current one; reset() starts that record again.
 */
#include "app/pilot/PersonLimits.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/pilot/Aim.h"
#include "engine/core/Transform.h"

namespace app::pilot {
namespace {

constexpr float kRadians = 0.017453292519943295f;
constexpr float kReferenceFieldOfView = 60;  // the view the front angle is given for
// The run's seed mixed so that the person's draws do not follow the world's.
constexpr std::uint64_t kSeedMix = 0x9e3779b97f4a7c15ull;

// Uses the heading convention of yawOf, so yaw 90 with elevation 0 gives (1, 0, 0).
glm::vec3 fromAngles(float yawDegrees, float elevationDegrees) {
  const float yaw = yawDegrees * kRadians, elevation = elevationDegrees * kRadians;
  return {std::sin(yaw) * std::cos(elevation), std::sin(elevation),
          std::cos(yaw) * std::cos(elevation)};
}

}  // namespace

PersonLimits::PersonLimits(const SkillLimits& limits, std::uint64_t seed)
    : limits_(limits), seed_(seed), random_(seed ^ kSeedMix) {}

void PersonLimits::reset() {
  // Reseeding with the same mix as the constructor makes each run after a reset draw the same
  // sequence.
  random_.seed(seed_ ^ kSeedMix);
  memory_.clear();
  // Below zero means nothing has been recorded yet, here and in the times below.
  lastHealth_ = -1;
  aimError_ = {0, 0};
  nextAimAt_ = -1;
  nextPauseAt_ = -1;
  pauseUntil_ = -1;
}

bool PersonLimits::inFront(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& point,
                           float fieldOfView) const {
  const glm::vec3 to = point - eye;
  // A point at the eye itself has no direction to measure, so it counts as in front.
  if (glm::length(to) < 1e-4f) return true;
  // A narrower view (a zoomed scope) shows a narrower front.
  const float scale = std::tan(0.5f * std::clamp(fieldOfView, 1.0f, 170.0f) * kRadians) /
                      std::tan(0.5f * kReferenceFieldOfView * kRadians);
  // The tangents are scaled, not the angles, as the picture itself scales. With a half angle of
  // 40, a 20 degree view gives a scale of about 0.305 and a front of about 14 degrees to each
  // side.
  const float across = std::atan(std::tan(limits_.frontHalfAngle * kRadians) * scale) / kRadians;
  const float upDown =
      std::atan(std::tan(0.5f * limits_.frontHalfAngle * kRadians) * scale) / kRadians;
  // Headings wrap around, so 350 and 10 degrees must count as 20 apart, not 340.
  const float yaw = std::fabs(engine::math::deltaAngle(yawOf(forward), yawOf(to)));
  const float elevation = std::fabs(elevationOf(to) - elevationOf(forward));
  return yaw <= across && elevation <= upDown;
}

// Gives one answer per glimpse in the same order, which perceiveSights relies on to match them by
// index. Each enemy's record holds when it came in front, when it was last there and when it is
// noticed.
std::vector<PersonLimits::Knowledge> PersonLimits::know(const std::vector<Glimpse>& glimpses,
                                                        double time, const glm::vec3& eye,
                                                        const glm::vec3& forward, float fieldOfView,
                                                        bool hurt) {
  std::vector<Knowledge> out;
  out.reserve(glimpses.size());
  for (const Glimpse& g : glimpses) {
    const bool front = g.clear && inFront(eye, forward, g.point, fieldOfView);
    // An enemy already known keeps its record; fresh is true only the first time its key turns up.
    auto [it, fresh] = memory_.try_emplace(g.key);
    Memory& m = it->second;
    // A spawn outside the view is announced; one in front is seen as it comes.
    if (fresh && !front) m.noticeAt = time + limits_.noticeSeconds;
    // A hit taken points at the enemies that can reach the player.
    if (hurt && g.clear && (m.noticeAt < 0 || m.noticeAt > time + limits_.reactionSeconds))
      m.noticeAt = time + limits_.reactionSeconds;
    if (front) {
      // Leaving the front clears inFrontSince, so even a brief absence starts the reaction time
      // again. The forget test also covers a gap in which this method was not called.
      if (m.inFrontSince < 0 || time - m.lastInFront > limits_.forgetSeconds) {
        m.inFrontSince = time;
        m.inSight = false;
      }
      m.lastInFront = time;
      // The small allowance keeps rounding in the subtraction from costing one more frame.
      if (time - m.inFrontSince + 1e-9 >= limits_.reactionSeconds) {
        m.inSight = true;
        // From here on the enemy counts as noticed, so turning away lowers it to Direction and not
        // to None.
        if (m.noticeAt < 0 || m.noticeAt > time) m.noticeAt = time;
      }
    } else {
      m.inFrontSince = -1;
      if (time - m.lastInFront > limits_.forgetSeconds) m.inSight = false;
    }
    // Being in sight takes both a finished reaction and a place in front this frame; otherwise at
    // most the direction is known.
    if (front && m.inSight)
      out.push_back(Knowledge::InSight);
    else if (m.inSight || (m.noticeAt >= 0 && time >= m.noticeAt))
      out.push_back(Knowledge::Direction);
    else
      out.push_back(Knowledge::None);
  }
  // Enemies gone from the scene are forgotten (their keys may come back for new ones).
  for (auto it = memory_.begin(); it != memory_.end();) {
    const bool present = std::any_of(glimpses.begin(), glimpses.end(),
                                     [&](const Glimpse& g) { return g.key == it->first; });
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    it = present ? std::next(it) : memory_.erase(it);
  }
  return out;
}

void PersonLimits::wander(double time) {
  if (time < nextAimAt_) return;
  // The square root spreads the errors evenly over a disc; without it they would crowd the middle.
  // A draw of 0.25 lands at half the limit, the circle that holds a quarter of the area.
  const float r = limits_.aimErrorDegrees * std::sqrt(random_.value());
  const float angle = random_.range(0.0f, 6.2831853f);
  aimError_ = {r * std::cos(angle), r * std::sin(angle)};
  // The offset is held until then, so the aim is steadily off and does not tremble each frame.
  nextAimAt_ = time + limits_.aimSettleSeconds;
}

glm::vec3 PersonLimits::misaimed(const glm::vec3& eye, const glm::vec3& point) const {
  const glm::vec3 to = point - eye;
  const float distance = glm::length(to);
  if (distance < 1e-4f) return point;
  // The error is an angle, so the miss grows with distance: 1 degree is about 0.9 at a range of
  // 50.
  return eye + distance * fromAngles(yawOf(to) + aimError_.x, elevationOf(to) + aimError_.y);
}

// Shared by both kinds of view: `sights` selects the list to filter and `hide` marks an entry
// whose direction alone is known. The answers go back through `known` for callers that need them.
template <class View, class Sight, class Hide>
View PersonLimits::perceiveSights(const View& view, std::vector<Sight> View::*sights, Hide hide,
                                  std::vector<Knowledge>& known) {
  wander(view.time);
  // The first frame has no earlier health and cannot count as a hit; nor does a rise in health.
  const bool hurt = lastHealth_ >= 0 && view.health < lastHealth_;
  lastHealth_ = view.health;
  std::vector<Glimpse> glimpses;
  for (const Sight& s : view.*sights) glimpses.push_back({s.key, s.chest, s.visible});
  known = know(glimpses, view.time, view.eye, view.forward, view.fieldOfView, hurt);

  View seen = view;
  (seen.*sights).clear();
  bool crosshairSeen = false;
  for (std::size_t i = 0; i < (view.*sights).size(); ++i) {
    if (known[i] == Knowledge::None) continue;
    Sight s = (view.*sights)[i];
    if (known[i] == Knowledge::InSight) {
      // Chest and head get the same angular offset, so choosing the other point does not escape
      // the error.
      s.chest = misaimed(view.eye, s.chest);
      s.head = misaimed(view.eye, s.head);
      crosshairSeen = crosshairSeen || s.key == view.crosshairOn;
    } else {
      hide(s);
    }
    (seen.*sights).push_back(s);
  }
  // Otherwise the brain would fire at an enemy the person has not yet made out.
  if (!crosshairSeen) seen.crosshairOn = 0;
  return seen;
}

PilotView PersonLimits::perceive(const PilotView& view) {
  // Dead controls pass the view through untouched, so health and memory stay as the last live
  // frame left them.
  if (!view.controlsLive) return view;
  std::vector<Knowledge> known;
  PilotView seen = perceiveSights(
      view, &PilotView::soldiers,
      [](SoldierSight& s) { s.visible = s.chestVisible = s.headVisible = false; }, known);
  // An enemy known to be about comes first: the person turns to it before walking to orbs.
  if (std::find(known.begin(), known.end(), Knowledge::Direction) != known.end()) seen.orbs.clear();
  return seen;
}

HuntView PersonLimits::perceive(const HuntView& view) {
  if (!view.controlsLive) return view;
  std::vector<Knowledge> known;
  return perceiveSights(
      view, &HuntView::targets,
      [](TargetSight& t) {
        t.visible = false;
        t.marked = true;
      },
      known);
}

// The first call only sets when a pause is due. A gesture holds back a pause that is due, but does
// not break one already running, as that test comes first.
bool PersonLimits::paused(double time, bool gesture) {
  if (nextPauseAt_ < 0)
    nextPauseAt_ = time + random_.range(static_cast<float>(limits_.pauseEveryMin),
                                        static_cast<float>(limits_.pauseEveryMax));
  if (time < pauseUntil_) return true;
  if (time < nextPauseAt_ || gesture) return false;
  pauseUntil_ = time + random_.range(static_cast<float>(limits_.pauseMin),
                                     static_cast<float>(limits_.pauseMax));
  // Counted from the end of this pause, so the gap between pauses is time spent playing.
  nextPauseAt_ = pauseUntil_ + random_.range(static_cast<float>(limits_.pauseEveryMin),
                                             static_cast<float>(limits_.pauseEveryMax));
  return true;
}

void PersonLimits::capLook(float& axis, float degreesPerUnit, float maxDegrees) {
  // An axis that hardly turns the view needs no cap, and dividing by its rate would blow up.
  if (std::fabs(degreesPerUnit) < 1e-6f) return;
  // With 4 degrees allowed this frame and 8 degrees per unit, the axis is held within 0.5 either
  // way.
  const float most = maxDegrees / std::fabs(degreesPerUnit);
  axis = std::clamp(axis, -most, most);
}

void PersonLimits::limit(PilotAction& thumbs, double time, glm::vec2 lookDegreesPerUnit,
                         double frameSeconds) {
  const bool gesture = thumbs.swipe != Swipe::None || thumbs.grenade || !thumbs.note.empty();
  if (paused(time, gesture)) {
    thumbs = PilotAction{};
    return;
  }
  // The cap follows the frame's length, so the turning speed is the same at any frame rate.
  const float most = limits_.turnDegreesPerSecond * static_cast<float>(frameSeconds);
  capLook(thumbs.lookX, lookDegreesPerUnit.x, most);
  capLook(thumbs.lookY, lookDegreesPerUnit.y, most);
}

void PersonLimits::limit(HuntAction& action, double time, glm::vec2 lookDegreesPerUnit,
                         double frameSeconds) {
  // A held reload counts as a gesture, so no new pause begins while it is asked for.
  const bool gesture = action.thumbs.swipe != Swipe::None || action.reload;
  if (paused(time, gesture)) {
    const int zoom = action.zoom;  // the slider stays where the thumb left it
    action = HuntAction{};
    action.zoom = zoom;
    return;
  }
  const float most = limits_.turnDegreesPerSecond * static_cast<float>(frameSeconds);
  capLook(action.thumbs.lookX, lookDegreesPerUnit.x, most);
  capLook(action.thumbs.lookY, lookDegreesPerUnit.y, most);
}

}  // namespace app::pilot
