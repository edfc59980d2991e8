/*
 * Runs the message's whole life in one coroutine started on enable: scale up with frame time,
 * hold, then destroy the object.
 */
#include "game/menus/PopupMessage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

KORVANE_REGISTER(PopupMessage)

void PopupMessage::describe(engine::TypeInfo<PopupMessage>& t) {
  t.field("growSeconds", &PopupMessage::growSeconds)
      .field("holdSeconds", &PopupMessage::holdSeconds);
}

void PopupMessage::onEnable() {
  startCoroutine(appearAndGo());
}

engine::Coroutine PopupMessage::appearAndGo() {
  engine::Transform& t = gameObject()->transform();
  for (float grown = 0; grown < growSeconds;) {
    co_await engine::NextFrame{};
    grown += engine::Time::deltaTime();
    // With growSeconds 0.25 and 0.1 s grown the share is 0.4; the upper bound keeps a long frame
    // from overshooting full size.
    const float share = std::min(1.0f, grown / std::max(growSeconds, 1e-6f));
    t.setLocalScale({share, share, share});
  }
  // Gives full size also when growSeconds is zero or less and the loop never runs.
  t.setLocalScale({1, 1, 1});
  co_await engine::WaitForSeconds{holdSeconds};
  world().destroy(gameObject());
}
