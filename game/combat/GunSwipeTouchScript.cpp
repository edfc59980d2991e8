/*
 * Follows one finger through a screen zone and turns its path, judged at the lift, into a switch
 * between pistol and assault gun. The zone and the tap threshold are taken from the screen size
 * during set-up, and the pictures from the saved gun choice on enabling. The update remembers the
 * finger by its id between frames and calls the same two switch methods that the buttons use.
 * Those flip the counter and pass the choice to the vp_FPInput on the player object.
 */
#include "game/combat/GunSwipeTouchScript.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "game/combat/ControlOptions.h"
#include "game/combat/vp_FPInput.h"
#include "game/state/Korvane_GameConstants.h"

void SwipeZone::describe(engine::TypeInfo<SwipeZone>& t) {
  t.field("x", &SwipeZone::x)
      .field("y", &SwipeZone::y)
      .field("width", &SwipeZone::width)
      .field("height", &SwipeZone::height);
}

KORVANE_REGISTER(SwipeZone)
KORVANE_REGISTER(GunSwipeTouchScript)

void GunSwipeTouchScript::describe(engine::TypeInfo<GunSwipeTouchScript>& t) {
  using S = GunSwipeTouchScript;
  t.field("fp", &S::fp)
      .field("lp", &S::lp)
      .field("player", &S::player)
      .field("pos1", &S::pos1)
      .field("pos2", &S::pos2)
      .field("pistal", &S::pistal)
      .field("riffle", &S::riffle)
      .field("topLeft", &S::topLeft)
      .field("dragDistance", &S::dragDistance)
      .field("counter", &S::counter)
      .operation("LeftWeaponChange", &S::LeftWeaponChange)
      .operation("RightWeaponChange", &S::RightWeaponChange);
}

namespace {
engine::Ref<engine::SceneObject> pictureAt(
    const std::vector<engine::Ref<engine::SceneObject>>& list, int index) {
  // A gun index outside the list gives an empty reference, which show() ignores, so a missing
  // picture does no harm to the switching.
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(index)];
}
}  // namespace

void GunSwipeTouchScript::created() {
  // The zone may reach past the screen: at 1920 by 1080 it runs from x 1300 to 2260 and y 810 to
  // 1350, of which 620 by 270 pixels can be touched.
  topLeft = {kZoneX, kZoneY, static_cast<float>(engine::Screen::width() / 2),
             static_cast<float>(engine::Screen::height() / 2)};
}

void GunSwipeTouchScript::enabled() {
  // Looked up on enabling rather than once at creation, so that a gun equipped in the meantime
  // gets its own picture.
  pos1 = pictureAt(pistal, Korvane_GameConstants::getGunPistol());
  show(pos1, true);
  pos2 = pictureAt(riffle, Korvane_GameConstants::getGunAssault());
}

void GunSwipeTouchScript::started() {
  // On a screen 1000 pixels high this is 10 pixels.
  dragDistance = static_cast<float>(engine::Screen::height() / 100);
}

void GunSwipeTouchScript::show(const engine::Ref<engine::SceneObject>& picture, bool shown) {
  if (picture) picture->setActive(shown);
}

SwipeZone GunSwipeTouchScript::zone() const {
  // The left-handed layout mirrors the controls, so the zone lies under the other thumb too.
  if (!ControlOptions::leftHanded()) return topLeft;
  SwipeZone mirrored = topLeft;
  // Reflects the rectangle about the middle of the screen: at width 1920, x 1300 and width 960
  // give -340, so the touchable part becomes 0 to 620 instead of 1300 to 1920.
  mirrored.x = static_cast<float>(engine::Screen::width()) - topLeft.x - topLeft.width;
  return mirrored;
}

void GunSwipeTouchScript::update() {
  const engine::Input& input = world().input();
  // Worked out anew each frame, so a change of the left-handed option applies at once.
  const SwipeZone area = zone();
  const bool single = input.touchCount() == 1;
  // A followed finger that comes down again or lifts where it does not count is let go, so
  // that a later lift never pairs with a stale starting point.
  for (const engine::Touch& t : input.touches())
    if (t.fingerId == finger_ &&
        (t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Ended))
      if (!single || !area.contains(t.position)) finger_ = -1;
  // A followed finger that stays down while a second one comes and goes is still followed
  // afterwards, from its first starting point.
  if (!single) return;
  const engine::Touch& touch = input.touches().front();
  if (!area.contains(touch.position)) return;
  const glm::vec3 at{touch.position.x, touch.position.y, 0};
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // Both ends start at the same point, so nothing of an earlier swipe is left in them.
      fp = lp = at;
      finger_ = touch.fingerId;
      break;
    case engine::TouchPhase::Moved:
      if (touch.fingerId == finger_) lp = at;
      break;
    case engine::TouchPhase::Ended: {
      // Only a touch that also came down inside the zone is a swipe of the zone.
      if (touch.fingerId != finger_) break;
      // Let go before the judgement, so that one touch switches at most once.
      finger_ = -1;
      lp = at;
      const float dx = std::abs(lp.x - fp.x);
      const float dy = std::abs(lp.y - fp.y);
      // With a threshold of 10, a movement of (8, 5) is a tap, (40, 12) switches to the right, and
      // (12, 40) or (40, 40) does nothing, because dx must be strictly greater than dy.
      if (dx <= dragDistance && dy <= dragDistance) {
        engine::log::info("Tap");
      } else if (dx > dy) {
        if (lp.x > fp.x)
          RightWeaponChange();
        else
          LeftWeaponChange();
      }
      break;
    }
    case engine::TouchPhase::Stationary:
      break;
  }
}

void GunSwipeTouchScript::setPistol() {
  // Without a player object, or without vp_FPInput on it, the request is dropped.
  if (auto* input = player ? player->getComponent<vp_FPInput>() : nullptr) input->SetPistol();
}

void GunSwipeTouchScript::setAssault() {
  if (auto* input = player ? player->getComponent<vp_FPInput>() : nullptr) input->SetAssault();
}

void GunSwipeTouchScript::RightWeaponChange() {
  // There are just two guns, so repeated right swipes alternate: counter 0 goes to 1 and the
  // assault gun, 1 goes back to 0 and the pistol.
  if (counter != 0) {
    counter -= 1;
    show(pos1, true);
    show(pos2, false);
    setPistol();
  } else {
    counter = 1;
    show(pos1, false);
    show(pos2, true);
    setAssault();
  }
}

void GunSwipeTouchScript::LeftWeaponChange() {
  // A left swipe makes the same choice of gun as a right one: from 1 to 0 and the pistol, from 0
  // to 1 and the assault gun.
  if (counter == 1) {
    counter = 0;
    show(pos1, false);
    show(pos2, true);
    setPistol();
  } else {
    counter += 1;
    show(pos1, true);
    show(pos2, false);
    setAssault();
  }
}
