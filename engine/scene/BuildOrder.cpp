/*
 * Turns the JSON build order into SceneEntry values and gives them to the world. The work runs in
 * layers: the innermost reads, parses and checks, the next clears the output and turns exceptions
 * into a reported problem, and the outermost touches the world only after a successful read.
 * Problems inside the list are collected rather than stopping at the first, so one run can report
 * several.
 */
#include "engine/scene/BuildOrder.h"

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/ReadFile.h"
#include "engine/scene/FieldJson.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using fieldjson::Json;

// False means that no list could be looked for: an unreadable file, bad syntax or a root that is
// not an object. Problems further in still return true, so a caller has to look at the report as
// well.
bool readEntries(const std::string& path, std::vector<SceneEntry>& scenes,
                 std::vector<std::string>& problems) {
  std::string text;
  if (io::ReadResult read = io::readDataFile(path, text); read.status != io::ReadStatus::Ok) {
    problems.push_back(path + ": cannot read the file" +
                       (read.status == io::ReadStatus::Missing ? "" : ": " + read.error));
    return false;
  }
  Json doc;
  int line = 0, column = 0;
  std::string message;
  if (!fieldjson::parse(text, doc, line, column, message)) {
    problems.push_back(path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                       message);
    return false;
  }
  if (!doc.is_object()) {
    problems.push_back(path + ": a build order file holds a JSON object, not " +
                       fieldjson::describe(doc));
    return false;
  }
  // Points into doc, so it is valid only while doc lives unchanged.
  const Json* list = nullptr;
  for (const auto& [key, value] : doc.items()) {
    if (key == "scenes" && value.is_array())
      list = &value;
    else if (key == "scenes")
      problems.push_back(path + ": scenes: expected an array, got " + fieldjson::describe(value));
    else
      problems.push_back(path + ": unknown key \"" + key + "\"");
  }
  // A scenes value of the wrong kind was reported in the loop; only an absent key needs a message
  // here.
  if (!list) {
    if (!doc.contains("scenes")) problems.push_back(path + ": missing \"scenes\"");
    return true;
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& e = (*list)[i];
    std::string where = path + ": scenes[" + std::to_string(i) + "]: ";
    SceneEntry entry;
    if (!e.is_object()) {
      problems.push_back(where + "expected an object, got " + fieldjson::describe(e));
      // With a number at scenes[1], this empty entry keeps scenes[2] at build position 2.
      scenes.push_back(entry);
      continue;
    }
    for (const auto& [key, value] : e.items()) {
      // get_ref throws on a value that is not a string, so the kind is tested first.
      bool text = value.is_string() && !value.get_ref<const std::string&>().empty();
      if (key == "name" || key == "file") {
        if (!text) {
          problems.push_back(where + key + ": expected a non-empty String, got " +
                             fieldjson::describe(value));
          continue;
        }
        (key == "name" ? entry.name : entry.file) = value.get<std::string>();
        // A scene file is named inside the scenes folder; joining an absolute path onto
        // the folder would only report it missing.
        if (key == "file" && fs::path(entry.file).is_absolute())
          problems.push_back(where + "file: \"" + entry.file +
                             "\" is an absolute path; absolute paths are refused (name the file "
                             "relative to the scenes folder)");
      } else {
        problems.push_back(where + "unknown key \"" + key + "\"");
      }
    }
    // Tests for the key, not for entry.name, so a name of the wrong kind is not reported as
    // missing too.
    if (!e.contains("name")) problems.push_back(where + "missing \"name\"");
    if (!e.contains("file")) problems.push_back(where + "missing \"file\"");
    if (!entry.name.empty() && !names.insert(entry.name).second)
      problems.push_back(where + "duplicate scene name \"" + entry.name + "\"");
    scenes.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

bool readBuildOrder(const std::string& path, std::vector<SceneEntry>& scenes, SceneReport& report) {
  scenes.clear();
  try {
    return readEntries(path, scenes, report.problems);
  } catch (const std::exception& e) {
    report.problems.push_back(path + ": reading stopped: " + e.what());
    return false;
  }
}

bool loadBuildOrder(World& world, const std::string& scenesFolder, SceneReport& report) {
  std::vector<SceneEntry> scenes;
  std::string path = (fs::path(scenesFolder) / "build.json").string();
  // On false the world keeps the folder and build order it had.
  if (!readBuildOrder(path, scenes, report)) return false;
  world.setScenesFolder(scenesFolder);
  world.setBuild(std::move(scenes));
  return true;
}

}  // namespace engine
