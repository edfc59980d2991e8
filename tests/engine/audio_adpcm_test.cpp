// IMA ADPCM clips: known block headers and nibbles decode to known samples (the step table,
// the index changes, the clamps at both ends), and a file that is cut short, has a block
// align that does not fit, or holds an unknown format is refused with the reason, never read
// past its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ImaAdpcm.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

using Bytes = std::vector<unsigned char>;
using engine::audio::decodeImaAdpcm;

// Two blocks of 8 bytes (9 samples each). The first starts at 1000 with the smallest step
// and walks through nibbles of both signs; the second starts near the top with the largest
// step, so that it clamps at +32767 and at -32768 and its step index stays at 88.
const Bytes kBlocks = {
    0xE8, 0x03, 0,  0, 0xF7, 0x80, 0x14, 0x32,  // 1000, index 0; nibbles 7 F 0 8 4 1 2 3
    0xF8, 0x7F, 88, 0, 0xF7, 0x0F, 0x00, 0x00,  // 32760, index 88; nibbles 7 F F 0 ...
};
const std::vector<std::int16_t> kDecoded = {1000, 1011, 981,   985,   982,    1013,   1025,
                                            1043, 1067, 32760, 32767, -28669, -32768, -28673};

TEST(ImaAdpcm, KnownBlocksDecodeToKnownSamples) {
  std::vector<std::int16_t> out;
  std::string error;
  ASSERT_TRUE(decodeImaAdpcm(kBlocks.data(), kBlocks.size(), 8, kDecoded.size(), out, error))
      << error;
  EXPECT_EQ(out, kDecoded);
}

TEST(ImaAdpcm, BadBlocksAreRefused) {
  struct Case {
    const char* name;
    Bytes data;
    std::size_t blockAlign, samples;
    const char* reason;
  };
  Bytes badIndex = kBlocks;
  badIndex[10] = 89;
  const Case cases[] = {
      {"cut inside a block", Bytes(kBlocks.begin(), kBlocks.end() - 1), 8, 10,
       "the data ends inside a block"},
      {"more samples than blocks", kBlocks, 8, 19, "19 samples asked for, the blocks hold 18"},
      {"a block with no room", kBlocks, 4, 1, "block align 4 is too small"},
      {"step index past the table", badIndex, 8, 18, "block 1 has step index 89"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int16_t> out;
    std::string error;
    EXPECT_FALSE(decodeImaAdpcm(c.data.data(), c.data.size(), c.blockAlign, c.samples, out, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// A WAV file around ADPCM bytes, its format fields given.
struct WavFields {
  std::uint16_t format = 0x11, channels = 1, blockAlign = 8, bits = 4, blockSamples = 9;
  bool fact = true;
  std::uint32_t factSamples = 14;
  std::size_t cutAtEnd = 0;  // bytes left off the end of the file
};

void writeAdpcmWav(const std::string& file, const WavFields& w, const Bytes& data) {
  std::string s = "RIFF....WAVE";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char(v >> (8 * i) & 0xFF);
  };
  auto u16 = [&](std::uint16_t v) { s += char(v & 0xFF), s += char(v >> 8); };
  s += "fmt ";
  u32(20);
  u16(w.format);
  u16(w.channels);
  u32(11025);
  u32(11025 / 2);
  u16(w.blockAlign);
  u16(w.bits);
  u16(2);
  u16(w.blockSamples);
  if (w.fact) {
    s += "fact";
    u32(4);
    u32(w.factSamples);
  }
  s += "data";
  u32(std::uint32_t(data.size()));
  s.append(data.begin(), data.end());
  const std::uint32_t riff = std::uint32_t(s.size() - 8);
  for (int i = 0; i < 4; ++i) s[std::size_t(4 + i)] = char(riff >> (8 * i) & 0xFF);
  std::ofstream(file, std::ios::binary).write(s.data(), std::streamsize(s.size() - w.cutAtEnd));
}

TEST(ImaAdpcm, AWavFileDecodesToItsSamplesAndItsFactLength) {
  korvane_test::TempFolder folder;
  struct Case {
    const char* name;
    WavFields fields;
    std::size_t samples;
  };
  WavFields noFact;
  noFact.fact = false;
  const Case cases[] = {{"the fact chunk's length", WavFields{}, 14},
                        {"without a fact chunk, every block's samples", noFact, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeAdpcmWav(folder.file("music.wav"), c.fields, kBlocks);
    std::string error;
    const auto clip = engine::audio::readWav(folder.file("music.wav"), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->rate, 11025);
    ASSERT_EQ(clip->samples.size(), c.samples);
    for (std::size_t i = 0; i < kDecoded.size(); ++i)
      EXPECT_EQ(clip->samples[i], float(kDecoded[i]) / 32768.0f) << "sample " << i;
  }
}

TEST(ImaAdpcm, ABadWavFileIsRefusedWithFileAndReason) {
  struct Case {
    const char* name;
    WavFields fields;
    const char* reason;
  };
  WavFields truncated, misaligned, unknown, stereo, longFact;
  truncated.cutAtEnd = 3;
  misaligned.blockAlign = 16;  // the format chunk still says 9 samples a block
  unknown.format = 2;
  stereo.channels = 2;
  longFact.factSamples = 40;
  const Case cases[] = {
      {"truncated", truncated, "the \"data\" chunk runs past the end of the file"},
      {"wrong block align", misaligned, "block align 16 does not hold the 9 samples a block"},
      {"unknown format", unknown, "format 2 is neither PCM (1) nor IMA ADPCM (17)"},
      {"stereo", stereo, "needs an IMA ADPCM format chunk (mono, 4 bits)"},
      {"longer than its blocks", longFact, "40 samples asked for, the blocks hold 18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    korvane_test::TempFolder folder;
    writeAdpcmWav(folder.file("music.wav"), c.fields, kBlocks);
    std::vector<std::string> errors;
    const auto previous = engine::log::setSink(
        [&](engine::log::Level, std::string_view line) { errors.emplace_back(line); });
    engine::audio::ClipBank bank(folder.path().string());
    EXPECT_EQ(bank.find("music"), nullptr);
    engine::log::setSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected = folder.file("music.wav") + ": " + c.reason;
    EXPECT_EQ(errors[0].substr(0, expected.size()), expected);
  }
}

}  // namespace
