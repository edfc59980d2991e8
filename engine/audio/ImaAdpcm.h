#pragma once
// 4-bit IMA ADPCM, mono, as WAV files hold it (format tag 0x11): blocks of `blockAlign`
// bytes, each a header (the first sample as a little-endian int16, the step index 0..88, a
// zero byte) and then two samples a byte, the low nibble first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

// The samples one mono block of `blockAlign` bytes holds: the header's and two a byte.
constexpr std::size_t imaAdpcmBlockSamples(std::size_t blockAlign) {
  return blockAlign < 4 ? 0 : (blockAlign - 4) * 2 + 1;
}

// Decodes the first `samples` samples of `size` bytes of whole blocks into `out`. False
// (and the reason in `error`) when the bytes do not end on a block's end, a header's step
// index is out of range, or the blocks hold fewer samples than asked for.
bool decodeImaAdpcm(const unsigned char* data, std::size_t size, std::size_t blockAlign,
                    std::size_t samples, std::vector<std::int16_t>& out, std::string& error);

}  // namespace engine::audio
