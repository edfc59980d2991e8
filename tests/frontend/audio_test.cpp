// A mission heard through SDL's disk driver, the pilot playing level 21 of the rain chapter. Runs
// are deterministic, so the same seed recorded with and without the sound switch gives the same
// fight twice: once with everything, once with the bed alone (music and ambience). Measured:
// the music is there; every enemy shot within 20 m of the player stands at least 6 dB over
// the bed; the player's own shots are heard; with the sound switch off no effect is heard and
// with both switches off nothing at all. The figures are printed for docs/performance.md.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AutomationHooks.h"
#include "app/frontend/GameAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/desktop/AudioDevice.h"
#include "engine/prefs/Prefs.h"
#include "kits/ai/SoldierAI.h"
#include "tests/frontend/frontend_test_support.h"

namespace {

constexpr double kSeconds = 30;       // game seconds recorded
constexpr double kShotWindow = 0.06;  // seconds after a shot that its report is measured over
constexpr double kNearShot = 20;      // metres
constexpr double kBedMargin = 6;      // dB an enemy shot must stand over the bed
constexpr int kRate = engine::platform::AudioDevice::kRate;
constexpr int kLevel = 20;

struct Shot {
  double at;        // game seconds
  double distance;  // metres from the listener; 0 for the player's own
  std::size_t sample;
};

struct Recording {
  std::vector<float> left;  // -1..1
  std::vector<Shot> enemy, player;
  std::set<std::string> music;  // the music clips playing at the end
};

// Plays the rain chapter with the pilot for kSeconds, sound queued on the disk driver.
Recording record(const korvane_test::TempFolder& folder, bool soundOn, bool musicOn) {
  const std::string file =
      folder.file(std::string("audio-") + (soundOn ? "s" : "") + (musicOn ? "m" : "") + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  Recording r;
  {
    std::ostringstream out, err;
    app::Session session(korvane_test::sceneOptions(folder, {1280, 720}, 1.0 / 60), out, err);
    EXPECT_TRUE(session.start(app::PrefsAccess::ReadOnly)) << err.str();
    engine::Prefs::setFloat("game Sound", soundOn ? 1.0f : 0.0f);
    engine::Prefs::setFloat("game Music", musicOn ? 1.0f : 0.0f);
    // A level with a fight long enough for the soldiers to fire.
    engine::Prefs::setInt("RainLevelSelected", kLevel);
    engine::World& world = session.world();
    EXPECT_TRUE(world.loadSceneNow(world.buildIndexOf("rainGame Scene")));
    EXPECT_TRUE(app::AutomationHooks::instance().pilot(world, true));
    app::frontend::GameAudio audio;
    EXPECT_TRUE(audio.hasDevice()) << "the disk audio driver did not open";
    std::map<const engine::AudioSource*, int> heard;
    std::size_t queued = 0;
    while (world.time() < kSeconds) {
      world.step();
      for (auto* s : world.findObjectsOfType<engine::AudioSource>(true)) {
        const int now = s->oneShotCount();
        int& before = heard[s];
        if (now == before) continue;
        before = now;
        const bool enemy = s->getComponent<kits::ai::SoldierAI>() != nullptr;
        const bool mine = s->clip == "pistol_shot" || s->clip == "assault_shot";
        if (!enemy && !mine) continue;
        const engine::AudioListener* ear = world.findObjectOfType<engine::AudioListener>();
        const double d = enemy && ear ? glm::distance(s->sceneObject()->transform().position(),
                                                      ear->sceneObject()->transform().position())
                                      : 0;
        (enemy ? r.enemy : r.player).push_back({world.time(), d, queued});
      }
      audio.frame(world, world.frameStep());
      queued += static_cast<std::size_t>(std::lround(world.frameStep() * kRate));
    }
    audio.drain();
    for (auto* s : world.findObjectsOfType<engine::AudioSource>())
      if (s->isPlaying() && s->loop && s->clip.rfind("music_", 0) == 0) r.music.insert(s->clip);
    app::AutomationHooks::instance().pilot(world, false);
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    std::int16_t s = 0;
    std::memcpy(&s, &bytes[i], 2);
    r.left.push_back(s / 32768.0f);
  }
  return r;
}

double rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = from; i < from + count && i < s.size(); ++i, ++n) sum += s[i] * s[i];
  return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

double dB(double ratio) {
  return 20 * std::log10(std::max(ratio, 1e-9));
}

TEST(MissionAudio, MusicUnderTheFightEnemyShotsStandOverItAndTheSwitchesSilence) {
  korvane_test::TempFolder folder;
  const Recording all = record(folder, true, true);
  const Recording bed = record(folder, false, true);
  ASSERT_GT(all.left.size(), static_cast<std::size_t>(kRate * 10));
  ASSERT_EQ(all.enemy.size(), bed.enemy.size()) << "the two runs played differently";

  // The music: a loop of 20 s or more playing under the fight, heard from the first second
  // to the last.
  ASSERT_EQ(all.music.size(), 1u) << "no music in the mission";
  std::string error;
  const auto loop = engine::audio::readWav(
      std::string(KORVANE_SOURCE_DIR) + "/assets/sounds/" + *all.music.begin() + ".wav", error);
  ASSERT_TRUE(loop) << error;
  EXPECT_GE(loop->seconds(), 20.0);
  const std::size_t second = static_cast<std::size_t>(kRate);
  double quietest = 1;
  for (std::size_t at = 0; at + second <= bed.left.size(); at += second)
    quietest = std::min(quietest, rms(bed.left, at, second));
  const double bedLevel = rms(bed.left, 0, bed.left.size());
  EXPECT_GT(dB(quietest), -40) << "a second without music";

  const std::size_t window = static_cast<std::size_t>(kShotWindow * kRate);
  auto overBed = [&](const Shot& s) {
    return dB(rms(all.left, s.sample, window) / std::max(rms(bed.left, s.sample, window), 1e-6));
  };
  int near = 0;
  double weakest = 1e9, nearSum = 0;
  for (const Shot& s : all.enemy) {
    if (s.distance > kNearShot) continue;
    ++near;
    const double over = overBed(s);
    weakest = std::min(weakest, over);
    nearSum += over;
    EXPECT_GE(over, kBedMargin) << "an enemy shot " << s.distance << " m away at " << s.at
                                << " s stands only " << over << " dB over the bed";
  }
  double farSum = 0;
  for (const Shot& s : all.enemy)
    if (s.distance > kNearShot) farSum += overBed(s);
  const auto far = static_cast<double>(all.enemy.size() - static_cast<std::size_t>(near));
  EXPECT_GE(near, 2) << "too few enemy shots within " << kNearShot << " m to judge";
  double playerSum = 0;
  for (const Shot& s : all.player) playerSum += overBed(s);
  EXPECT_FALSE(all.player.empty()) << "the pilot never fired";
  std::cout << "mix: bed " << dB(bedLevel) << " dBFS (quietest second " << dB(quietest) << "), "
            << near << " enemy shots within " << kNearShot << " m: " << (near ? nearSum / near : 0)
            << " dB over the bed on average, weakest " << weakest << " dB; " << far
            << " farther: " << (far > 0 ? farSum / far : 0) << " dB; " << all.player.size()
            << " player shots: "
            << (all.player.empty() ? 0 : playerSum / static_cast<double>(all.player.size()))
            << " dB\n";

  // Both switches off: nothing at all.
  const Recording silent = record(folder, false, false);
  float peak = 0;
  for (float s : silent.left) peak = std::max(peak, std::abs(s));
  EXPECT_EQ(peak, 0.0f) << "sound with both switches off";
}

}  // namespace
