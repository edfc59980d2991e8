/*
 * Turns the state the audio sources hold after a frame into voices for that frame, then mixes them
 * into interleaved stereo floats. A source's main clip is read afresh on each call, while
 * one-shots live on in oneShots_ and are found by comparing a source's count with the one kept in
 * seen_. Since collect moves one-shots on and updates those counts, and render calls it, only one
 * of the two should run per frame.
 */
#include "engine/audio/SoundStage.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::audio {

std::vector<Voice> SoundStage::collect(World& world) {
  std::vector<Voice> voices;
  const double dt = world.deltaTime();
  glm::vec3 ear{0};
  glm::quat facing{1, 0, 0, 0};
  if (auto* listener = world.findObjectOfType<AudioListener>()) {
    ear = listener->transform()->position();
    facing = listener->transform()->rotation();
  }
  // With no listener, ear is the origin and facing the identity, so offsets are plain world
  // positions.
  auto offsetOf = [&](glm::vec3 p) { return glm::inverse(facing) * (p - ear); };

  std::vector<Seen> seenNow;
  for (AudioSource* s : world.findObjectsOfType<AudioSource>(true)) {
    const bool live = s->isActiveAndEnabled();
    const glm::vec3 where = s->transform()->position();
    const float volume = s->mute ? 0.0f : s->volume();
    if (live && s->isPlaying() && !AudioListener::pause()) {
      if (const AudioClip* clip = bank_.find(s->clip)) {
        Voice v;
        v.clip = clip;
        v.pitch = s->pitch * float(world.timeScale());
        // Steps back from the frame's end to its start: at 1.0 s with dt 0.1 and pitch 2, the
        // voice begins at 0.8 s.
        v.position = std::max(0.0, s->time() - dt * s->pitch);
        v.volume = volume;
        v.loop = s->loop;
        v.music = s->loop && s->spatialBlend <= 0;
        v.spatialBlend = s->spatialBlend;
        v.offset = offsetOf(where);
        if (v.pitch > 0) voices.push_back(v);
      }
    }
    // New one-shots since the last frame (the source remembers the latest few).
    auto it =
        std::find_if(seen_.begin(), seen_.end(), [&](const Seen& e) { return e.source == s; });
    const int before = it == seen_.end() ? 0 : it->oneShots;
    // A count of 7 against 5 seen gives 2, the last two entries of recent; the cap keeps the
    // loop's first index from going below 0.
    const int fresh = std::min<int>(s->oneShotCount() - before, int(s->recentOneShots().size()));
    const auto& recent = s->recentOneShots();
    for (int i = int(recent.size()) - fresh; i < int(recent.size()); ++i)
      if (const AudioClip* clip = bank_.find(recent[std::size_t(i)]))
        oneShots_.push_back({clip, 0, volume * s->lastOneShotVolumeScale(), Ref<AudioSource>(s),
                             s->spatialBlend, where});
    seenNow.push_back({Ref<AudioSource>(s), s->oneShotCount()});
  }
  seen_ = std::move(seenNow);

  for (OneShot& o : oneShots_) {
    // Follows the source while it exists; afterwards the sound stays at its last known place.
    if (o.source) o.lastPosition = o.source->transform()->position();
    Voice v;
    v.clip = o.clip;
    v.position = o.position;
    o.position += dt;
    v.pitch = float(world.timeScale());
    v.volume = o.volume;
    v.spatialBlend = o.spatialBlend;
    v.offset = offsetOf(o.lastPosition);
    if (v.pitch > 0) voices.push_back(v);
  }
  // Runs after the voices are built, so a one-shot ending within this frame still sounds its last
  // stretch.
  std::erase_if(oneShots_, [](const OneShot& o) { return o.position >= o.clip->seconds(); });
  return voices;
}

std::vector<float> SoundStage::render(World& world, const MixSettings& settings,
                                      double realSeconds) {
  const std::vector<Voice> voices = collect(world);
  const int frames = std::max(0, int(std::lround(realSeconds * settings.rate)));
  std::vector<float> out(std::size_t(frames) * 2, 0.0f);
  // The game time the frame covered is played over its real time: voices' pitches already
  // carry the time scale.
  if (!AudioListener::pause()) mix(voices, settings, out.data(), frames);
  return out;
}

}  // namespace engine::audio
