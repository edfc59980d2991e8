/*
 * Draws a clip at random, sets the source's pitch from the time scale and plays the clip as a
 * one-shot. The shorter overload passes the range (1, 1).
 */
#include "game/combat/vp_AudioUtility.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

void vp_AudioUtility::PlayRandomSound(engine::AudioSource* audioSource,
                                      const std::vector<std::string>& sounds,
                                      glm::vec2 pitchRange) {
  if (!audioSource || sounds.empty()) return;
  engine::World& world = audioSource->world();
  // The draw must stay below size(), so the upper bound of range has to be exclusive.
  const std::string& clip =
      sounds[static_cast<std::size_t>(world.random().range(0, static_cast<int>(sounds.size())))];
  if (clip.empty()) return;
  const float scale = world.timeScale();
  // The range (1, 1) skips the second random draw. For (0.8, 1.2), a drawn 1.1 at time scale 0.5
  // gives pitch 0.55.
  if (pitchRange == glm::vec2(1, 1))
    audioSource->pitch = scale;
  else
    audioSource->pitch = world.random().range(pitchRange.x, pitchRange.y) * scale;
  audioSource->playOneShot(clip);
}

void vp_AudioUtility::PlayRandomSound(engine::AudioSource* audioSource,
                                      const std::vector<std::string>& sounds) {
  PlayRandomSound(audioSource, sounds, {1, 1});
}
