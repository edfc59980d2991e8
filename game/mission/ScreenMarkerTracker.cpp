/*
 * Keeps a pair of markers pointing at a tracked object: one sits on the object while it is in
 * view, the other stands in for it when it is not. While checkIndicatorActivate is set, update()
 * projects the object's position through the camera each frame and shows one marker of the pair.
 * The subclass supplies the edge margin.
 */
#include "game/mission/ScreenMarkerTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/mission/ScreenMarkers.h"

void ScreenMarkerTracker::setIndicators(engine::SceneObject* aa, engine::SceneObject* bb,
                                        engine::Camera* cc) {
  // A missing object, or one without an image, leaves that marker null, and PlaceIndicators then
  // places neither. The tracked object `go` and the activation flag are not touched here.
  OnScreenSprite = aa ? aa->getComponent<engine::ui::Image>() : nullptr;
  OffScreenSprite = bb ? bb->getComponent<engine::ui::Image>() : nullptr;
  if (aa) aa->setActive(true);
  if (bb) bb->setActive(true);
  CC = cc;
}

void ScreenMarkerTracker::update() {
  // The flag gates only this per-frame call; PlaceIndicators called directly places the markers
  // regardless.
  if (checkIndicatorActivate) PlaceIndicators();
}

void ScreenMarkerTracker::PlaceIndicators() {
  if (!go || !CC || !OnScreenSprite || !OffScreenSprite) return;
  const glm::vec3 p = CC->worldToScreenPoint(go->transform().position());
  if (screen_markers::isOnScreen(p, world().screenSize())) {
    screen_markers::placeMarker(*OnScreenSprite, {p.x, p.y});
    screen_markers::showMarker(*OnScreenSprite, true);
    screen_markers::showMarker(*OffScreenSprite, false);
  } else {
    screen_markers::showMarker(*OnScreenSprite, false);
    screen_markers::showMarker(*OffScreenSprite, true);
    PlaceOffscreen(p);
  }
}

// Takes the projected point with its third component, not just x and y, and passes it on whole to
// offscreenPosition.
void ScreenMarkerTracker::PlaceOffscreen(glm::vec3 screenpos) {
  if (!OffScreenSprite) return;
  screen_markers::placeMarker(*OffScreenSprite, screen_markers::offscreenPosition(
                                                    screenpos, world().screenSize(), edgeMargin()));
}

void ScreenMarkerTracker::DeActivateIndicators() {
  // Without clearing the flag, the next update would show one of the markers again.
  checkIndicatorActivate = false;
  if (OnScreenSprite) screen_markers::showMarker(*OnScreenSprite, false);
  if (OffScreenSprite) screen_markers::showMarker(*OffScreenSprite, false);
}

// Both markers are shown at first; the next update that can place them hides the one that does not
// apply.
void ScreenMarkerTracker::ActivateIndicators() {
  checkIndicatorActivate = true;
  if (OnScreenSprite) screen_markers::showMarker(*OnScreenSprite, true);
  if (OffScreenSprite) screen_markers::showMarker(*OffScreenSprite, true);
}

// Disables the images themselves and leaves checkIndicatorActivate alone, so update() goes on
// placing the markers if it was set.
void ScreenMarkerTracker::SetNaviagtiojnOff() {
  if (OnScreenSprite) OnScreenSprite->setEnabled(false);
  if (OffScreenSprite) OffScreenSprite->setEnabled(false);
}

void ScreenMarkerTracker::describe(engine::TypeInfo<ScreenMarkerTracker>& t) {
  t.field("OnScreenSprite", &ScreenMarkerTracker::OnScreenSprite)
      .field("OffScreenSprite", &ScreenMarkerTracker::OffScreenSprite)
      .field("go", &ScreenMarkerTracker::go)
      .field("CC", &ScreenMarkerTracker::CC)
      .field("checkIndicatorActivate", &ScreenMarkerTracker::checkIndicatorActivate)
      .operation("PlaceIndicators", &ScreenMarkerTracker::PlaceIndicators)
      .operation("DeActivateIndicators", &ScreenMarkerTracker::DeActivateIndicators)
      .operation("ActivateIndicators", &ScreenMarkerTracker::ActivateIndicators)
      .operation("SetNaviagtiojnOff", &ScreenMarkerTracker::SetNaviagtiojnOff);
}
