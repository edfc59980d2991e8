#pragma once
// The first-person framework's sound helper: plays one clip drawn from a list, pitched with
// the game time scale so that slow motion lowers it.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}  // namespace engine

class vp_AudioUtility {
 public:
  // Does nothing without a source, without clips, or when the drawn clip is empty. The pitch
  // is the time scale for the range (1, 1), else a random value in the range times the time
  // scale. Clips are drawn with the world's seeded random numbers.
  static void PlayRandomSound(engine::AudioSource* audioSource,
                              const std::vector<std::string>& sounds, glm::vec2 pitchRange);
  static void PlayRandomSound(engine::AudioSource* audioSource,
                              const std::vector<std::string>& sounds);
};
