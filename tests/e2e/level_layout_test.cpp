// Levels of one chapter are laid out differently: the cover in the field (what stands
// where) and the spawn points their soldiers start from both change from level to level.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Searches depth first, the object itself before its children, and returns the first match or
// null. The result points into the JSON passed in, so that document must outlive it.
const json* findNamed(const json& object, const std::string& name) {
  if (!object.is_object()) return nullptr;
  if (object.value("name", "") == name) return &object;
  const auto children = object.find("children");
  if (children == object.end() || !children->is_array()) return nullptr;
  for (const json& child : *children)
    if (const json* found = findNamed(child, name)) return found;
  return nullptr;
}

// Sets ignore order and repeats, so two levels that list the same pieces in a different order
// still compare as equal.
struct Layout {
  std::set<std::string> cover;   // model and position of each piece
  std::set<std::string> spawns;  // spawn points of every stage
};

// Collects the cover and spawn points from the direct children of the named level. A level that is
// not found gives two empty sets.
Layout layoutOf(const json& scene, const std::string& level) {
  Layout layout;
  const json* root = nullptr;
  for (const json& top : scene["objects"])
    if ((root = findNamed(top, level))) break;
  if (!root) return layout;
  for (const json& child : root->value("children", json::array())) {
    if (child.value("name", "") == "Cover")
      for (const json& piece : child.value("children", json::array()))
        for (const json& c : piece["components"])
          if (c["type"] == "Visual")
            layout.cover.insert(c["shape"].get<std::string>() + " at " +
                                piece["transform"]["position"].dump());
    // Spawn slots are read from each child's components, whatever the child is called. A point
    // shared by several stages is kept once.
    for (const json& c : child.value("components", json::array()))
      for (const json& slot : c.value("CoverAgentSetupObj", json::array()))
        layout.spawns.insert(slot["spawnPoint"].get<std::string>());
  }
  return layout;
}

TEST(LevelLayout, LevelsOfAChapterDifferInCoverAndSpawnPoints) {
  for (const char* file : {"rain_game.json", "desert_game.json", "snow_game.json",
                           "forest_game.json", "scifi_game.json", "tdm_mode.json"}) {
    SCOPED_TRACE(file);
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/scenes/" + file);
    // Must stop here, since parsing an unreadable stream would throw.
    ASSERT_TRUE(in) << "cannot read the scene";
    const json scene = json::parse(in);
    const Layout one = layoutOf(scene, "Level01"), two = layoutOf(scene, "Level02");
    const Layout late = layoutOf(scene, "Level30");
    ASSERT_FALSE(one.cover.empty());
    ASSERT_FALSE(two.cover.empty());
    EXPECT_NE(one.cover, two.cover) << "levels 1 and 2 have the same cover";
    EXPECT_NE(two.cover, late.cover) << "levels 2 and 30 have the same cover";
    ASSERT_FALSE(one.spawns.empty());
    // Looser than the cover checks above, which want both pairs to differ: here one differing pair
    // is enough, so levels 1 and 2 may share their spawn points if level 30 does not.
    EXPECT_TRUE(one.spawns != two.spawns || two.spawns != late.spawns)
        << "the soldiers start from the same points in levels 1, 2 and 30";
  }
}

}  // namespace
