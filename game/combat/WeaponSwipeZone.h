#pragma once
// The corner of the weapon swipe zone, in pixels from the bottom left of the screen; the
// zone spans half the screen each way from it. The swipe control (GunSwipeTouchScript), the
// built-in pilot and the chapter scene generator (tools/gen_chapter_scenes.py reads the two
// numbers from this file) all take it from here.

namespace weapon_swipe_zone {

inline constexpr float kCornerX = 1300;
inline constexpr float kCornerY = 810;

}  // namespace weapon_swipe_zone
