#pragma once
// Sound clips by name: mono 16-bit PCM WAV files NAME.wav in one folder, read when first
// asked for and kept.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

struct AudioClip {
  int rate = 22050;            // samples per second
  std::vector<float> samples;  // mono, -1..1
  double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
};

// Reads a mono or stereo (mixed down) 8- or 16-bit PCM WAV file. Nothing (and the reason in
// `error`) when the file cannot be read or is not such a file.
std::shared_ptr<const AudioClip> readWav(const std::string& file, std::string& error);

class ClipBank {
 public:
  explicit ClipBank(std::string folder) : folder_(std::move(folder)) {}
  // The clip NAME (folder/NAME.wav); nullptr when it is missing or bad, logged once as
  // "FILE: message".
  const AudioClip* find(const std::string& name);
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;  // null: missing
};

}  // namespace engine::audio
