// Every clip a scene names has its sound: the clip names are read from every scene file
// (prefabs included) as tools/gen_sounds.py reads them — an AudioSource's "clip", and any
// text field whose name speaks of a sound ("sound", "clip", "music", "audio"), except the
// clips of Animation and Animator — and each must be a readable WAV in assets/sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/AudioClip.h"

namespace {

using Json = nlohmann::json;

bool soundish(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* word : {"sound", "clip", "music", "audio"})
    if (key.find(word) != std::string::npos) return true;
  return false;
}

void clipNames(const Json& value, const std::string& type, std::set<std::string>& names) {
  if (value.is_object()) {
    const std::string here = value.contains("type") && value["type"].is_string()
                                 ? value["type"].get<std::string>()
                                 : type;
    for (const auto& [key, v] : value.items()) {
      const bool named = soundish(key) && here != "Animation" && here != "Animator";
      if (named && v.is_string()) {
        if (!v.get<std::string>().empty()) names.insert(v.get<std::string>());
      } else if (named && v.is_array() &&
                 std::all_of(v.begin(), v.end(), [](const Json& x) { return x.is_string(); })) {
        for (const Json& x : v)
          if (!x.get<std::string>().empty()) names.insert(x.get<std::string>());
      } else {
        clipNames(v, here, names);
      }
    }
  } else if (value.is_array()) {
    for (const Json& v : value) clipNames(v, type, names);
  }
}

TEST(SoundContent, EveryClipTheScenesNameHasItsSound) {
  const std::filesystem::path root(KORVANE_SOURCE_DIR);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "scenes"))
    if (entry.path().extension() == ".json") {
      std::ifstream in(entry.path());
      clipNames(Json::parse(in), "", names);
    }
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(names.count("rain_loop")) << "the rain chapter's ambience is not found by the rule";
  EXPECT_FALSE(names.count("idle")) << "animation clips are not sounds";
  for (const std::string& name : names) {
    const std::string file = (root / "assets" / "sounds" / (name + ".wav")).string();
    std::string error;
    auto clip = engine::audio::readWav(file, error);
    EXPECT_TRUE(clip && !clip->samples.empty())
        << file << ": " << error << " (run python3 tools/gen_sounds.py)";
  }
}

}  // namespace
