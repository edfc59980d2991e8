// Every clip the game names has its sound. The names come from the scene files (prefabs
// included): the value of every field whose component or record describes it as naming a
// clip, wherever the component stands (an object, a prefab instance's own keys, its
// overrides); and from the code's own list (game/sound/GameClips.h), through which alone the
// code names clips. Each must be a readable WAV in assets/sounds (its own, or the one the
// folder's aliases give it). Clip names in C++ string literals handed to an audio source
// would escape the list, so the sources are searched for them too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeInfo.h"
#include "game/sound/GameClips.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path kRoot(KORVANE_SOURCE_DIR);

void clipNamesIn(const Json& value, const engine::TypeDescription* described,
                 std::set<std::string>& names);

// The keys of one component or record described by `d`.
void fieldsOf(const Json& object, const engine::TypeDescription& d, std::set<std::string>& names) {
  for (const auto& [key, v] : object.items()) {
    const engine::FieldInfo* f = d.field(key);
    if (!f) {
      clipNamesIn(v, nullptr, names);
      continue;
    }
    if (f->namesClip) {
      if (v.is_string() && !v.get<std::string>().empty()) names.insert(v.get<std::string>());
      if (v.is_array())
        for (const Json& x : v)
          if (x.is_string() && !x.get<std::string>().empty()) names.insert(x.get<std::string>());
      continue;
    }
    const engine::FieldType* type = f->type;
    if (type->kind == engine::FieldKind::List) type = type->element;
    const engine::TypeDescription* record =
        type->kind == engine::FieldKind::Record && type->record ? type->record() : nullptr;
    clipNamesIn(v, record, names);
  }
}

void clipNamesIn(const Json& value, const engine::TypeDescription* described,
                 std::set<std::string>& names) {
  if (value.is_array()) {
    for (const Json& v : value) clipNamesIn(v, described, names);
    return;
  }
  if (!value.is_object()) return;
  if (described) return fieldsOf(value, *described, names);
  if (value.contains("type") && value["type"].is_string())
    if (const engine::TypeDescription* d =
            engine::TypeRegistry::instance().find(value["type"].get<std::string>()))
      return fieldsOf(value, *d, names);
  for (const auto& [key, v] : value.items()) clipNamesIn(v, nullptr, names);
}

std::set<std::string> namedClips() {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "scenes"))
    if (entry.path().extension() == ".json") {
      std::ifstream in(entry.path());
      clipNamesIn(Json::parse(in), nullptr, names);
    }
  for (std::string_view clip : game::sound::kCodeClips) names.emplace(clip);
  return names;
}

TEST(SoundContent, EveryClipTheScenesPrefabsAndCodeNameHasItsSound) {
  const std::set<std::string> names = namedClips();
  for (const char* expected :
       {"rain_loop", "hit_head", "message_pop", "type_click", "ui_click", "hit_confirm"})
    EXPECT_TRUE(names.count(expected)) << expected << " is not found by the rule";
  EXPECT_FALSE(names.count("idle")) << "animation clips are not sounds";
  EXPECT_FALSE(names.count("music_toggle")) << "a switch's id is not a clip";
  engine::audio::ClipBank bank((kRoot / "assets" / "sounds").string());
  for (const std::string& name : names) {
    const std::string file =
        (kRoot / "assets" / "sounds" / (bank.fileNameOf(name) + ".wav")).string();
    std::string error;
    auto clip = engine::audio::readWav(file, error);
    EXPECT_TRUE(clip && !clip->samples.empty())
        << file << ": " << error << " (run python3 tools/gen_sounds.py)";
  }
}

TEST(SoundContent, CodeNamesClipsOnlyThroughItsList) {
  // A literal handed straight to an audio source: playOneShot("x"), play("x"), clip = "x".
  const std::regex literal(R"((playOneShot|playClip)\(\s*"|\bclip\s*=\s*")");
  for (const char* folder : {"engine", "kits", "game", "app"})
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      EXPECT_FALSE(std::regex_search(text.str(), literal))
          << entry.path() << " names a clip in a literal: add it to game/sound/GameClips.h";
    }
}

}  // namespace
