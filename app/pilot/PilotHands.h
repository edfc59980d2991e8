#pragma once
// The pilot's thumbs: carries a PilotAction out on the touch controls through the engine
// input, as a player's fingers would. The look pad, joystick, fire and grenade buttons are
// held through their named axes and buttons; a weapon swipe is a real screen touch that
// comes down in the weapon swipe zone, slides and lifts over three frames. On a screen too
// small for the zone the thumb taps the on-screen weapon button instead.
#include <glm/vec2.hpp>
#include <optional>

#include "app/pilot/PilotView.h"

namespace engine {
class Input;
class World;
}  // namespace engine

namespace app::pilot {

// The touch-control names the pilot holds.
struct ControlNames {
  static constexpr const char* kMoveX = "JoystickHorizontal";
  static constexpr const char* kMoveY = "JoystickVertical";
  static constexpr const char* kLookX = "HorizontalTouch";
  static constexpr const char* kLookY = "VerticalTouch";
  static constexpr const char* kFire = "ShootSniper";
  static constexpr const char* kGrenade = "GButtonHandler";
};

// Where a swipe runs on a screen: inside the weapon swipe zone clipped to the screen, low in
// it and away from the screen's edge, long enough not to count as a tap. Nothing when too
// little of the zone lies on the screen. The zone is the swipe control's own (mirrored in
// the left-handed layout); without one, the right-handed zone (corner 1300, 810, half the
// screen wide and high).
struct SwipeLine {
  glm::vec2 from{0, 0}, to{0, 0};
};
struct SwipeArea {
  glm::vec2 min{0, 0}, size{0, 0};  // pixels from the bottom left of the screen
};
SwipeArea rightHandedSwipeArea(glm::vec2 screen);
std::optional<SwipeLine> swipeLine(glm::vec2 screen, const SwipeArea& zone, Swipe direction);
std::optional<SwipeLine> swipeLine(glm::vec2 screen, Swipe direction);

class PilotHands {
 public:
  static constexpr int kSwipeFinger = 9;

  // Holds this frame's axes and buttons; starts a swipe (unless one is under way) and moves
  // the one under way a step. The touches are seen in the next frame. False when a weapon
  // switch was asked for and neither the swipe zone nor a weapon button was there.
  bool apply(const PilotAction& action, engine::World& world);
  // Lets go of everything: axes back to 0, buttons released, a swiping finger lifted.
  void release(engine::Input& input);
  bool swiping() const { return swipe_.has_value(); }

 private:
  void stepSwipe(engine::Input& input);
  static bool tapWeaponButton(engine::World& world, Swipe direction);
  // The zone the scene's swipe control judges swipes in now.
  static SwipeArea swipeArea(const engine::World& world);

  struct Gesture {
    SwipeLine line;
    int step = 0;  // 0 came down, 1 slid, then lifts
  };
  std::optional<Gesture> swipe_;
  bool holding_ = false;
};

}  // namespace app::pilot
