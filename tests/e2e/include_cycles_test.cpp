// The tree's include graph stays free of circles. Two graphs are read from the `#include "…"`
// lines of engine/, kits/, game/ and app/:
// - headers alone: a header circle is never allowed;
// - units (a header and its source file taken together, named by their path without the
//   extension): a unit circle means no file of it can be understood or rebuilt without all
//   the others. The circles not broken yet are listed below; a new one fails, and so does a
//   listed one that has changed or gone, so that the list stays true.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Graph = std::map<std::string, std::set<std::string>>;
using Circle = std::vector<std::string>;  // sorted member names

// The strongly connected parts of `g` with more than one member (a file including itself is
// not a circle), each sorted, in sorted order. Edges to names that are not nodes are ignored.
std::vector<Circle> circles(const Graph& g) {
  std::map<std::string, int> index, low;
  std::set<std::string> onStack;
  std::vector<std::string> stack;
  std::vector<Circle> found;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    for (const std::string& w : g.at(v)) {
      if (!g.count(w) || w == v) continue;
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        low[v] = std::min(low[v], index[w]);
      }
    }
    if (low[v] != index[v]) return;
    Circle part;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      part.push_back(w);
    } while (w != v);
    if (part.size() > 1) {
      std::sort(part.begin(), part.end());
      found.push_back(part);
    }
  };
  for (const auto& [v, edges] : g)
    if (!index.count(v)) visit(v);
  std::sort(found.begin(), found.end());
  return found;
}

std::string describe(const std::vector<Circle>& list) {
  std::ostringstream out;
  for (const Circle& c : list) {
    out << "  {";
    for (std::size_t i = 0; i < c.size(); ++i) out << (i ? ", " : "") << '"' << c[i] << '"';
    out << "},\n";
  }
  return out.str();
}

// Every `#include "…"` of the files under the tree's code folders, by file (paths relative to
// the source root, so that they read like the include lines).
std::map<std::string, std::vector<std::string>> includeLines(const fs::path& root) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::map<std::string, std::vector<std::string>> files;
  for (const char* folder : {"engine", "kits", "game", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::vector<std::string>& lines = files[fs::relative(entry.path(), root).generic_string()];
      std::ifstream in(entry.path());
      std::smatch m;
      for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, include)) lines.push_back(m[1]);
    }
  }
  return files;
}

std::string withoutExtension(const std::string& path) {
  return path.substr(0, path.rfind('.'));
}

Graph headerGraph(const std::map<std::string, std::vector<std::string>>& files) {
  Graph g;
  for (const auto& [file, lines] : files)
    if (file.ends_with(".h")) g[file].insert(lines.begin(), lines.end());
  return g;
}

Graph unitGraph(const std::map<std::string, std::vector<std::string>>& files) {
  Graph g;
  for (const auto& [file, lines] : files) {
    std::set<std::string>& edges = g[withoutExtension(file)];
    for (const std::string& l : lines)
      if (l.ends_with(".h")) edges.insert(withoutExtension(l));
  }
  return g;
}

TEST(IncludeCycles, FinderTellsCirclesApart) {
  struct Case {
    const char* what;
    Graph graph;
    std::vector<Circle> expected;
  };
  const std::vector<Case> cases = {
      {"a chain", {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, {}},
      {"a file that includes itself", {{"a", {"a"}}}, {}},
      {"an include of a file outside the tree", {{"a", {"glm/vec3.hpp"}}}, {}},
      {"two files", {{"a", {"b"}}, {"b", {"a"}}}, {{"a", "b"}}},
      {"a ring of three with a tail in and out",
       {{"in", {"a"}}, {"a", {"b"}}, {"b", {"c"}}, {"c", {"a", "out"}}, {"out", {}}},
       {{"a", "b", "c"}}},
      {"two rings joined one way stay two",
       {{"a", {"b"}}, {"b", {"a", "c"}}, {"c", {"d"}}, {"d", {"c"}}},
       {{"a", "b"}, {"c", "d"}}},
      {"two rings joined both ways are one",
       {{"a", {"b"}}, {"b", {"a", "c"}}, {"c", {"d"}}, {"d", {"c", "b"}}},
       {{"a", "b", "c", "d"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(circles(c.graph), c.expected) << c.what;
}

TEST(IncludeCycles, UnitsJoinAHeaderAndItsSource) {
  // a.cpp includes b.h and b.cpp includes a.h: no header circle, one unit circle.
  const std::map<std::string, std::vector<std::string>> files = {
      {"x/a.h", {}}, {"x/a.cpp", {"x/a.h", "x/b.h"}}, {"x/b.h", {}}, {"x/b.cpp", {"x/a.h"}}};
  EXPECT_TRUE(circles(headerGraph(files)).empty());
  EXPECT_EQ(circles(unitGraph(files)), (std::vector<Circle>{{"x/a", "x/b"}}));
}

TEST(IncludeCycles, NoHeaderIncludesItselfThroughOthers) {
  const std::vector<Circle> found = circles(headerGraph(includeLines(KORVANE_SOURCE_DIR)));
  EXPECT_TRUE(found.empty()) << "header circles:\n" << describe(found);
}

TEST(IncludeCycles, UnitCirclesAreOnlyTheListedOnes) {
  // Circles still to be broken. Break one by moving what the lower unit needs of the upper
  // one behind a small interface header, and remove it here.
  std::vector<Circle> known = {
      {"app/autoplay/HuntingLevelPlay", "app/autoplay/LevelSweep", "app/autoplay/PlayToEnd"},
      {"engine/core/Behaviour", "engine/core/Component", "engine/core/SceneObject",
       "engine/core/Scheduler", "engine/core/Transform", "engine/core/TypeInfo",
       "engine/core/World"},
      {"engine/physics/BodySolver", "engine/physics/CharacterController", "engine/physics/Collider",
       "engine/physics/ContactTracker", "engine/physics/PhysicsScene", "engine/physics/Rigidbody"},
      {"game/hunting/UpgradeMenuController", "game/hunting/WeaponsMenuController"},
      {"kits/ai/CharacterHealth", "kits/ai/CharacterMotor", "kits/ai/LivingCharacters"},
      {"kits/bullet/AS_ActionCamera", "kits/bullet/AS_ActionPreset", "kits/bullet/AS_Bullet"},
      {"kits/fp/vp_FPPlayerEventHandler", "kits/fp/vp_PlayerDamageHandler"},
      {"kits/fp/vp_FPWeaponHandler", "kits/fp/vp_FPWeaponShooter"},
      {"kits/touch/TouchControl", "kits/touch/TouchControls"},
  };
  std::sort(known.begin(), known.end());
  const std::vector<Circle> found = circles(unitGraph(includeLines(KORVANE_SOURCE_DIR)));
  std::vector<Circle> added, gone;
  std::set_difference(found.begin(), found.end(), known.begin(), known.end(),
                      std::back_inserter(added));
  std::set_difference(known.begin(), known.end(), found.begin(), found.end(),
                      std::back_inserter(gone));
  EXPECT_TRUE(added.empty()) << "unit circles not listed (new, or a listed one changed):\n"
                             << describe(added);
  EXPECT_TRUE(gone.empty()) << "listed unit circles no longer there (remove them from the "
                               "list):\n"
                            << describe(gone);
}

}  // namespace
