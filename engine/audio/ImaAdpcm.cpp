/*
 * Decodes IMA ADPCM blocks into 16-bit samples, two for each byte after a block's header.
 * decodeImaAdpcm checks the sizes, then gives each block a new Decoder set from its 4-byte header
 * and feeds it nibbles until the block ends or enough samples are out. Nothing carries over from
 * one block to the next.
 */
#include "engine/audio/ImaAdpcm.h"

#include <algorithm>
#include <array>

namespace engine::audio {
namespace {

// Each step is about 1.1 times the one before; a nibble's three low bits scale the step.
constexpr std::array<int, 89> kSteps = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Small nibbles shrink the step, large ones grow it (the sign bit does not matter).
constexpr std::array<int, 8> kIndexChange = {-1, -1, -1, -1, 2, 4, 6, 8};

// predictor is the last sample put out, and index picks the step for the next nibble. The index
// must start within 0..88, because next reads the table before it clamps.
struct Decoder {
  int predictor = 0;
  int index = 0;

  std::int16_t next(unsigned nibble) {
    const int step = kSteps[std::size_t(index)];
    // With index 0 the step is 7, so nibble 5 gives 0 + 1 + 7 = 8: the predictor rises by 8 and
    // the index goes to 4. Nibble 13 has the sign bit set and lowers the predictor by 8.
    int diff = step >> 3;
    if (nibble & 1) diff += step >> 2;
    if (nibble & 2) diff += step >> 1;
    if (nibble & 4) diff += step;
    // Computed in int and clamped, so loud passages saturate instead of wrapping round.
    predictor = std::clamp(nibble & 8 ? predictor - diff : predictor + diff, -32768, 32767);
    index = std::clamp(index + kIndexChange[nibble & 7], 0, 88);
    return static_cast<std::int16_t>(predictor);
  }
};

}  // namespace

bool decodeImaAdpcm(const unsigned char* data, std::size_t size, std::size_t blockAlign,
                    std::size_t samples, std::vector<std::int16_t>& out, std::string& error) {
  const std::size_t perBlock = imaAdpcmBlockSamples(blockAlign);
  if (perBlock < 2) {
    error = "block align " + std::to_string(blockAlign) + " is too small for a block";
    return false;
  }
  if (size % blockAlign != 0) {
    error = "the data ends inside a block (" + std::to_string(size) + " bytes, blocks of " +
            std::to_string(blockAlign) + ")";
    return false;
  }
  const std::size_t blocks = size / blockAlign;
  if (samples > blocks * perBlock) {
    error = std::to_string(samples) + " samples asked for, the blocks hold " +
            std::to_string(blocks * perBlock);
    return false;
  }
  // Cleared only after the size checks, which leave `out` as it was; a bad step index further down
  // leaves the samples decoded so far.
  out.clear();
  out.reserve(samples);
  for (std::size_t b = 0; b < blocks && out.size() < samples; ++b) {
    const unsigned char* block = data + b * blockAlign;
    Decoder d;
    // The cast restores the sign: bytes FE FF in hex are -2, not 65534.
    d.predictor = static_cast<std::int16_t>(block[0] | block[1] << 8);
    d.index = block[2];
    if (d.index > 88) {
      error = "block " + std::to_string(b) + " has step index " + std::to_string(d.index) +
              " (at most 88)";
      return false;
    }
    // The header's predictor is itself the first sample, so a 256-byte block yields 1 + 2 * 252 =
    // 505.
    out.push_back(static_cast<std::int16_t>(d.predictor));
    for (std::size_t i = 4; i < blockAlign && out.size() < samples; ++i) {
      out.push_back(d.next(block[i] & 0xFu));
      // The low nibble comes first. An even count ends in the middle of a byte: for 4 samples, the
      // header gives one, the first byte two and the next byte's low nibble the last.
      if (out.size() < samples) out.push_back(d.next(block[i] >> 4));
    }
  }
  return true;
}

}  // namespace engine::audio
