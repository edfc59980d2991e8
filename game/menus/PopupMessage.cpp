/*
 * Enabling the component starts one sequence that scales the object up frame by frame, waits, and
 * then destroys that same object, so each shown message runs once.
 */
#include "game/menus/PopupMessage.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

KORVANE_REGISTER(PopupMessage)

void PopupMessage::describe(engine::TypeInfo<PopupMessage>& t) {
  t.field("growSeconds", &PopupMessage::growSeconds)
      .field("holdSeconds", &PopupMessage::holdSeconds);
}

void PopupMessage::enabled() {
  startSequence(appearAndGo());
}

engine::Sequence PopupMessage::appearAndGo() {
  engine::Transform& t = sceneObject()->transform();
  for (float grown = 0; grown < growSeconds;) {
    co_await engine::nextFrame();
    grown += engine::Time::deltaTime();
    // With growSeconds 0.25 and 0.1 s elapsed the share is 0.4; the min keeps a long last frame
    // from scaling past full size.
    const float share = std::min(1.0f, grown / std::max(growSeconds, 1e-6f));
    t.setLocalScale({share, share, share});
  }
  t.setLocalScale({1, 1, 1});
  co_await engine::seconds(holdSeconds);
  world().destroy(sceneObject());
}
