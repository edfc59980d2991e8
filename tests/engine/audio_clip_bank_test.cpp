// The clip bank reads each sound once: a name listed in the folder's aliases shares the clip
// of the name it sounds as, and a bad aliases line is reported with its file and line and
// left out, never taking a name's own file from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::audio::ClipBank;

// A mono 16-bit WAV of `samples` samples, all `value`.
void writeWav(const std::string& file, int samples, std::int16_t value) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = std::uint32_t(samples) * 2;
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int i = 0; i < samples; ++i) u16(std::uint16_t(value));
}

struct Folder {
  korvane_test::TempFolder temp;
  std::vector<std::string> errors;
  engine::log::Sink previous;

  explicit Folder(const std::string& aliases) {
    writeWav(temp.file("click.wav"), 10, 1000);
    writeWav(temp.file("beep.wav"), 20, 2000);
    writeWav(temp.file("own.wav"), 30, 3000);
    std::ofstream(temp.file(engine::audio::kClipAliasesFile)) << aliases;
    previous = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
  }
  ~Folder() { engine::log::setSink(previous); }
};

TEST(ClipBank, AnAliasSharesTheClipOfTheNameItSoundsAs) {
  Folder f("# a comment\n\nui_click click   # the same click\ntap click\nstart beep\n");
  ClipBank bank(f.temp.path().string());
  const auto* click = bank.find("click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(bank.find("ui_click"), click) << "read again instead of shared";
  EXPECT_EQ(bank.find("tap"), click);
  ASSERT_NE(bank.find("start"), nullptr);
  EXPECT_EQ(bank.find("start")->samples.size(), 20u) << "not the beep's sound";
  EXPECT_EQ(bank.fileNameOf("own"), "own");
  EXPECT_TRUE(f.errors.empty()) << f.errors.front();
}

TEST(ClipBank, BadAliasLinesAreReportedAndLeftOut) {
  struct Case {
    const char* name;
    const char* aliases;
    const char* asked;     // a name the bad line is about
    std::size_t samples;   // what it then gives: its own file's sound, 0: nothing
    const char* reported;  // in the error, after the file's name
  };
  const Case cases[] = {
      {"one name", "own\n", "own", 30, "aliases.txt:1: needs two names"},
      {"three names", "own click beep\n", "own", 30, "aliases.txt:1: needs two names"},
      {"itself", "own own\n", "own", 30, "aliases.txt:1: \"own\" is an alias of itself"},
      {"listed twice", "tap click\ntap beep\n", "tap", 10,
       "aliases.txt:2: \"tap\" is listed twice"},
      {"an alias of an alias", "tap click\nown tap\n", "own", 30,
       "aliases.txt:2: \"own\" is an alias of \"tap\", itself an alias"},
      {"of a missing clip", "tap nothing\n", "tap", 0, "nothing.wav: cannot read the file"},
  };
  for (const Case& c : cases) {
    Folder f(c.aliases);
    ClipBank bank(f.temp.path().string());
    const auto* clip = bank.find(c.asked);
    EXPECT_EQ(clip ? clip->samples.size() : 0u, c.samples) << c.name;
    ASSERT_FALSE(f.errors.empty()) << c.name << ": nothing reported";
    EXPECT_NE(f.errors.front().find(c.reported), std::string::npos)
        << c.name << ": " << f.errors.front();
  }
}

TEST(ClipBank, AFolderWithoutAliasesReadsEachNamesOwnFile) {
  korvane_test::TempFolder temp;
  writeWav(temp.file("click.wav"), 10, 1000);
  ClipBank bank(temp.path().string());
  ASSERT_NE(bank.find("click"), nullptr);
  EXPECT_EQ(bank.fileNameOf("click"), "click");
}

}  // namespace
