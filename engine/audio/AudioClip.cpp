/*
 * Turns WAV files into mono float samples and caches them by clip name. readWav loads the whole
 * file, walks its chunks to find the format and the data, then either decodes IMA ADPCM or
 * averages PCM channels. ClipBank::find tries its cache first, then an alias, then the file, and
 * it stores failures as well as clips.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/audio/ImaAdpcm.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// WAV numbers have their lowest byte first. Joining single bytes works on any host byte order and
// at unaligned addresses: 44 AC 00 00 in hex gives 44100.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr int kWavImaAdpcm = 0x11;  // the format chunk's tag of IMA ADPCM

}  // namespace

std::shared_ptr<const AudioClip> readWav(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the file";
    return nullptr;
  }
  // The stream buffer iterators take raw bytes, white space included. The extra parentheses keep
  // this from being parsed as a function declaration.
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 ||
      std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
    error = "not a WAV file";
    return nullptr;
  }
  int format = 0, channels = 0, bits = 0, rate = 0;
  std::size_t blockAlign = 0, blockSamples = 0, factSamples = 0;
  // Tells a fact chunk that says 0 samples from a file without one.
  bool hasFact = false;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  // A chunk is a 4-byte name, a 4-byte size and the body. Fewer than 8 bytes left at the end are
  // ignored.
  for (std::size_t at = 12; at + 8 <= d.size();) {
    const std::uint32_t size = le32(d.data() + at + 4);
    const std::size_t body = at + 8;
    // Compares by subtraction, which cannot wrap because the loop condition keeps body within the
    // file; body + size could wrap with a 32-bit size_t.
    if (size > d.size() - body) {
      error = "the \"" + std::string(reinterpret_cast<const char*>(d.data() + at), 4) +
              "\" chunk runs past the end of the file";
      return nullptr;
    }
    if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && size >= 16) {
      format = le16(d.data() + body);
      channels = le16(d.data() + body + 2);
      rate = static_cast<int>(le32(d.data() + body + 4));
      blockAlign = le16(d.data() + body + 12);
      bits = le16(d.data() + body + 14);
      // The samples per block are there only if the chunk's extension has at least 2 bytes;
      // otherwise 0 stays and means "not given".
      if (size >= 20 && le16(d.data() + body + 16) >= 2) blockSamples = le16(d.data() + body + 18);
    } else if (std::memcmp(d.data() + at, "fact", 4) == 0 && size >= 4) {
      hasFact = true;
      factSamples = le32(d.data() + body);
    } else if (std::memcmp(d.data() + at, "data", 4) == 0) {
      data = d.data() + body;
      dataSize = size;
    }
    // Bodies of odd size have a padding byte: a chunk at 36 with size 5 has its body at 44, and
    // the next chunk starts at 50.
    at = body + size + (size & 1);
  }
  if (format == kWavImaAdpcm) {
    if (!data || channels != 1 || bits != 4 || rate <= 0) {
      error = "needs an IMA ADPCM format chunk (mono, 4 bits) and a data chunk";
      return nullptr;
    }
    if (blockSamples != 0 && blockSamples != imaAdpcmBlockSamples(blockAlign)) {
      error = "block align " + std::to_string(blockAlign) + " does not hold the " +
              std::to_string(blockSamples) + " samples a block the format chunk gives";
      return nullptr;
    }
    std::vector<std::int16_t> pcm;
    const std::size_t perBlock = imaAdpcmBlockSamples(blockAlign);
    // The fact chunk's count can be lower than what the blocks hold, which cuts the filler off the
    // last block. The test of blockAlign avoids a division by zero.
    const std::size_t samples =
        hasFact ? factSamples : (blockAlign ? dataSize / blockAlign * perBlock : 0);
    if (!decodeImaAdpcm(data, dataSize, blockAlign, samples, pcm, error)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->rate = rate;
    clip->samples.resize(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) clip->samples[i] = float(pcm[i]) / 32768.0f;
    return clip;
  }
  // Format 0 is also what remains when no format chunk was found; it passes here so that the next
  // check can report the missing chunk.
  if (format != 0 && format != 1) {
    error = "format " + std::to_string(format) + " is neither PCM (1) nor IMA ADPCM (17)";
    return nullptr;
  }
  if (!data || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate <= 0) {
    error = "needs a PCM format chunk (mono or stereo, 8 or 16 bits) and a data chunk";
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->rate = rate;
  // A frame is one sample for each channel. In 16-bit stereo it takes 4 bytes, so 1002 data bytes
  // give 250 frames and the last 2 bytes are dropped.
  const std::size_t frameBytes = std::size_t(channels) * std::size_t(bits / 8);
  const std::size_t frames = dataSize / frameBytes;
  clip->samples.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) {
      const unsigned char* p = data + i * frameBytes + std::size_t(c) * std::size_t(bits / 8);
      // 16-bit samples are signed, 8-bit ones unsigned around 128: a byte of 128 gives 0, and 0
      // gives -1.
      sum += bits == 16 ? float(static_cast<std::int16_t>(le16(p))) / 32768.0f
                        : (float(p[0]) - 128) / 128.0f;
    }
    // The average, unlike the plain sum, stays within -1..1.
    clip->samples[i] = sum / float(channels);
  }
  return clip;
}

void ClipBank::readAliases() {
  if (aliasesRead_) return;
  // Set before the file is opened, so a missing file is not looked for again.
  aliasesRead_ = true;
  const std::string file = folder_ + "/" + kClipAliasesFile;
  std::ifstream in(file);
  if (!in) return;
  std::map<std::string, std::pair<std::string, int>> read;  // alias -> (name, line)
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    std::string alias, name, extra;
    if (!(words >> alias)) continue;  // blank or a comment
    const std::string where = file + ":" + std::to_string(line) + ": ";
    if (!(words >> name) || (words >> extra)) {
      log::error(where + "needs two names: an alias and the clip it sounds as");
    } else if (alias == name) {
      log::error(where + "\"" + alias + "\" is an alias of itself");
    } else if (!read.emplace(alias, std::pair{name, line}).second) {
      // The first listing stands, as emplace leaves an existing entry alone.
      log::error(where + "\"" + alias + "\" is listed twice");
    }
  }
  // Needs the complete list, since a target may be listed as an alias further down. Given "a b"
  // and "b c", a is dropped and b remains an alias of c.
  for (const auto& [alias, target] : read) {
    if (read.count(target.first)) {
      log::error(file + ":" + std::to_string(target.second) + ": \"" + alias +
                 "\" is an alias of \"" + target.first + "\", itself an alias");
      continue;
    }
    aliases_.emplace(alias, target.first);
  }
}

// May return a reference to the argument itself, so the argument must outlive the result.
const std::string& ClipBank::fileNameOf(const std::string& name) {
  readAliases();
  const auto alias = aliases_.find(name);
  return alias == aliases_.end() ? name : alias->second;
}

const AudioClip* ClipBank::find(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end() && fileNameOf(name) != name) {
    // An alias shares the clip of the name it sounds as.
    const std::string& target = fileNameOf(name);
    // Goes one level deep, because readAliases leaves no alias of an alias. It stores an entry for
    // the target even on failure, so at() below finds one.
    find(target);
    it = clips_.emplace(name, clips_.at(target)).first;
  }
  if (it == clips_.end()) {
    const std::string file = folder_ + "/" + name + ".wav";
    std::string error;
    std::shared_ptr<const AudioClip> clip;
    // Names come from scene files: they name a clip of the folder, never a path.
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string::npos)
      error = "\"" + name + "\" is not a clip name";
    else
      clip = readWav(file, error);
    if (!clip) log::error(file + ": " + error);
    // A null clip is stored too, which keeps a bad file from being read and logged again.
    it = clips_.emplace(name, std::move(clip)).first;
  }
  // The bank keeps ownership; it erases no entries, so the pointer holds as long as the bank does.
  return it->second.get();
}

}  // namespace engine::audio
