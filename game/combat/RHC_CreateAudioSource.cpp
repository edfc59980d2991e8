/*
 * Assembles a sound object while it is inactive, then activates it, starts it if asked and
 * schedules its removal.
 */
#include "game/combat/RHC_CreateAudioSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/hovercraft/SoundRolloff.h"

engine::AudioSource* RHC_CreateAudioSource::NewAudioSource(
    engine::SceneObject& go, const std::string& audioName, float minDistance, float volume,
    const std::string& audioClip, float clipLength, bool loop, bool playNow,
    bool destroyAfterFinished) {
  engine::World& world = go.world();
  // Built before it is shown, so that the source does not start on its own when enabled.
  engine::SceneObject* object = world.createObjectInactive(audioName, &go.transform());
  auto* source = object->addComponent<engine::AudioSource>();
  // With this off, activation stays silent and playNow alone decides whether the sound starts
  // here.
  source->playWhenEnabled = false;
  source->clip = audioClip;
  source->clipLength = clipLength;
  source->loop = loop;
  source->spatialBlend = 1;
  source->setVolume(volume);
  object->addComponent<kits::hovercraft::SoundRolloff>()->minDistance = minDistance;
  world.activateNew(*object);
  if (playNow) source->play();
  // The delay ignores looping: a looping 2.5 second clip is also removed after 2.5 seconds, and
  // the returned pointer should not be used beyond that.
  if (destroyAfterFinished) world.destroy(object, audioClip.empty() ? 0 : clipLength);
  return source;
}
