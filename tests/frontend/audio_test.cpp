// A mission heard through SDL's disk driver: with the pilot playing, the recording holds
// gunshots (short bursts of energy well above the steady ambience); with the sound switch
// off the bursts are gone, and with both switches off the recording is silent.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/AutomationHooks.h"
#include "app/frontend/GameAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "tests/frontend/frontend_test_support.h"

namespace {

constexpr double kRecordAfterFirstShot = 2;  // seconds
constexpr double kLongestWaitForAShot = 30;  // game seconds
constexpr int kWindow = 220;                 // samples a stereo frame, 10 ms at 22050 Hz

struct Recording {
  std::vector<float> left;  // -1..1
  int bursts = 0;
  float peak = 0;
};

// Plays the rain chapter with the pilot, sound queued on the disk driver, until
// kRecordAfterFirstShot seconds after the pilot's first shot.
Recording record(const korvane_test::TempFolder& folder, bool soundOn, bool musicOn) {
  const std::string file =
      folder.file(std::string("audio-") + (soundOn ? "s" : "") + (musicOn ? "m" : "") + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    std::ostringstream out, err;
    app::Session session(korvane_test::sceneOptions(folder, {1280, 720}, 1.0 / 60), out, err);
    EXPECT_TRUE(session.start(app::PrefsAccess::ReadOnly)) << err.str();
    engine::Prefs::setFloat("game Sound", soundOn ? 1.0f : 0.0f);
    engine::Prefs::setFloat("game Music", musicOn ? 1.0f : 0.0f);
    engine::World& world = session.world();
    EXPECT_TRUE(world.loadSceneNow(world.buildIndexOf("rainGame Scene")));
    EXPECT_TRUE(app::AutomationHooks::instance().pilot(world, true));
    app::frontend::GameAudio audio;
    EXPECT_TRUE(audio.hasDevice()) << "the disk audio driver did not open";
    auto shots = [&] {
      int n = 0;
      for (auto* s : world.findObjectsOfType<engine::AudioSource>(true))
        if (s->clip == "pistol_shot" || s->clip == "assault_shot") n += s->oneShotCount();
      return n;
    };
    double firstShot = -1;
    while (world.time() < kLongestWaitForAShot &&
           (firstShot < 0 || world.time() < firstShot + kRecordAfterFirstShot)) {
      world.step();
      audio.frame(world, world.frameStep());
      if (firstShot < 0 && shots() > 0) firstShot = world.time();
    }
    EXPECT_GE(firstShot, 0) << "nobody fired within " << kLongestWaitForAShot << " s";
    audio.drain();
    app::AutomationHooks::instance().pilot(world, false);
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  Recording r;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    std::int16_t s = 0;
    std::memcpy(&s, &bytes[i], 2);
    r.left.push_back(s / 32768.0f);
    r.peak = std::max(r.peak, std::abs(r.left.back()));
  }
  // Bursts: 10 ms windows much louder than the recording's typical window, counted where
  // they begin.
  std::vector<float> energy;
  for (std::size_t at = 0; at + kWindow <= r.left.size(); at += kWindow) {
    float sum = 0;
    for (int k = 0; k < kWindow; ++k)
      sum += r.left[at + std::size_t(k)] * r.left[at + std::size_t(k)];
    energy.push_back(std::sqrt(sum / kWindow));
  }
  std::vector<float> sorted = energy;
  std::sort(sorted.begin(), sorted.end());
  const float typical = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  bool inBurst = false;
  for (float e : energy) {
    const bool loud = e > 0.05f && e > 3 * typical;
    if (loud && !inBurst) ++r.bursts;
    inBurst = loud;
  }
  return r;
}

TEST(MissionAudio, GunshotsAreHeardAndTheSwitchesSilenceThem) {
  korvane_test::TempFolder folder;
  const Recording on = record(folder, true, true);
  ASSERT_GT(on.left.size(), 22050u) << "the recording is shorter than a second";
  EXPECT_GE(on.bursts, 1) << "no gunshot in the recording";

  const Recording soundOff = record(folder, false, true);
  EXPECT_EQ(soundOff.bursts, 0) << "effects are heard with the sound switch off";
  EXPECT_GT(soundOff.peak, 0.01f) << "the music went quiet with the sound switch";

  const Recording allOff = record(folder, false, false);
  ASSERT_GT(allOff.left.size(), 22050u);
  EXPECT_EQ(allOff.peak, 0.0f) << "sound with both switches off";
}

}  // namespace
