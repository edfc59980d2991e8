/*
 * Drives the intro from the manager's creation to its removal. A timed sequence hands the first
 * conversation to the runner along with this object, and the runner's end callback comes back here
 * to schedule both removals. Skipping acts on the runner directly and schedules no removal itself.
 */
#include "game/intro/Korvane_GameSceneManagerScript.h"

#include "engine/anim/CutscenePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/intro/Korvane_DialogCreatorObjScript.h"

KORVANE_REGISTER(Korvane_GameSceneManagerScript)

void Korvane_GameSceneManagerScript::describe(engine::TypeInfo<Korvane_GameSceneManagerScript>& t) {
  using M = Korvane_GameSceneManagerScript;
  t.field("playableDirectors", &M::playableDirectors)
      .field("MC1", &M::MC1)
      .field("DCOS", &M::DCOS)
      .operation("SkipButtonEvent", &M::SkipButtonEvent)
      .operation("Play", &M::Play)
      .operation("activatePlayButton", &M::activatePlayButton);
}

void Korvane_GameSceneManagerScript::created() {
  startSequence(introStart());
}

engine::Sequence Korvane_GameSceneManagerScript::introStart() {
  co_await engine::seconds(kStartDelaySeconds);
  // Tested after the wait, so a runner assigned during that second still counts. It also guards
  // front(), which is undefined on an empty vector.
  if (!DCOS || MC1.empty()) {
    engine::log::error(sceneObject()->path() + ": Korvane_GameSceneManagerScript: " +
                       (DCOS ? "MC1 holds no conversation" : "DCOS is not set"));
    co_return;
  }
  DCOS->StartConversation(MC1.front().MC1, this);
}

void Korvane_GameSceneManagerScript::SkipButtonEvent() {
  if (!DCOS) return;
  DCOS->setEnabled(false);
  DCOS->sceneObject()->setActive(false);
}

void Korvane_GameSceneManagerScript::Play() {
  for (const auto& director : playableDirectors)
    if (director) director->resume();
}

void Korvane_GameSceneManagerScript::activatePlayButton() {
  // The delay keeps this object alive while the next line still reads DCOS.
  world().destroy(sceneObject(), kRemoveDelaySeconds);
  if (DCOS) world().destroy(DCOS->sceneObject(), kRemoveDelaySeconds);
}
