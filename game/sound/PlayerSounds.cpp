/*
 * Finds the scene's listener anew on each call, so nothing is cached across scene loads, and plays
 * the clip through an audio source on the same object.
 */
#include "game/sound/PlayerSounds.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game::sound {

void playForPlayer(std::string_view clip) {
  if (!engine::World::hasCurrent()) return;
  engine::World& world = engine::World::current();
  auto* listener = world.findObjectOfType<engine::AudioListener>();
  if (!listener) return;
  engine::SceneObject* ear = listener->sceneObject();
  auto* source = ear->getComponent<engine::AudioSource>();
  if (!source) {
    source = ear->addComponent<engine::AudioSource>();
    // A source added here stays silent until playOneShot; later calls find and reuse it.
    source->playWhenEnabled = false;
  }
  source->playOneShot(std::string(clip));
}

}  // namespace game::sound
