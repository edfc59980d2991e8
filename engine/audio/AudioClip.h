#pragma once
// Sound clips by name: mono WAV files NAME.wav (16-bit PCM or IMA ADPCM) in one folder, read when
// first asked for and kept. Names that sound the same are listed in the folder's "aliases.txt" (one
// "NAME OTHER" a line: NAME is OTHER's sound), so that each sound is shipped once.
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

// Reads a mono or stereo (mixed down) 8- or 16-bit PCM WAV file, or a mono IMA ADPCM one
// (decoded to its 16-bit samples; a fact chunk gives the length, else whole blocks count).
// Nothing (and the reason in `error`) when the file cannot be read or is not such a file:
// an unknown format, a chunk or block cut short, a block align that does not fit.
std::shared_ptr<const AudioClip> readWav(const std::string& file, std::string& error);

class ClipBank {
 public:
  explicit ClipBank(std::string folder) : folder_(std::move(folder)) {}
  // The clip NAME (folder/NAME.wav, or the file of the name it is an alias of: the same
  // clip, read once); nullptr when it is missing or bad, logged once as "FILE: message".
  const AudioClip* find(const std::string& name);
  const std::string& folder() const { return folder_; }
  // The name whose file holds NAME's sound: NAME itself unless the aliases list it.
  const std::string& fileNameOf(const std::string& name);

 private:
  // Reads the folder's aliases once. A line that is not two names, a name listed twice, or
  // an alias of an alias is logged as "FILE:LINE: message" and left out; a missing file
  // means no aliases.
  void readAliases();

  std::string folder_;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;  // null: missing
  std::map<std::string, std::string> aliases_;
  bool aliasesRead_ = false;
};

// The aliases file's name in a clip folder.
inline constexpr const char* kClipAliasesFile = "aliases.txt";

}  // namespace engine::audio
