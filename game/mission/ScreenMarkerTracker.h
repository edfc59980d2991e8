#pragma once
// Marks one tracked object on screen: an on-screen marker drawn over it while it is in view,
// and an off-screen marker pinned a margin inside the screen edge on its side otherwise.
// The markers are supplied by the caller (copies of templates) and are never destroyed here.
// The enemy and objective markers differ only in their edge margin.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

class ScreenMarkerTracker : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<ScreenMarkerTracker>& t);

  engine::Ref<engine::ui::Image> OnScreenSprite;
  engine::Ref<engine::ui::Image> OffScreenSprite;
  engine::Ref<engine::SceneObject> go;  // the tracked object
  engine::Ref<engine::Camera> CC;
  bool checkIndicatorActivate = true;

  // Takes the images of `aa` (on screen) and `bb` (off screen), shows both objects and keeps
  // the camera. Does not enable the component.
  void setIndicators(engine::SceneObject* aa, engine::SceneObject* bb, engine::Camera* cc);
  // Places one of the two markers and hides the other. Does nothing while the tracked
  // object, a marker or the camera is missing.
  void PlaceIndicators();
  // Pins the off-screen marker for the projected point `screenpos`.
  void PlaceOffscreen(glm::vec3 screenpos);
  void DeActivateIndicators();
  void ActivateIndicators();
  // Stops drawing both images; their objects stay active.
  void SetNaviagtiojnOff();

  // Pixels between a pinned off-screen marker and the screen edge.
  virtual float edgeMargin() const = 0;

 protected:
  void update() override;
};
