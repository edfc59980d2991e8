/*
 * Lists the build order or, with `check`, validates each scene file in it. The session starts
 * without requiring a build order, so that problems in it can be gathered and printed here. A
 * plain listing stops at those problems, while a check adds the problems of the scenes and reports
 * them all together.
 */
#include <exception>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/Session.h"
#include "app/commands/Commands.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace app {
namespace {

// Every problem of one scene file, each as "FILE: /object/path: message".
void checkScene(const std::string& path, const std::string& folder, int index,
                const std::string& name, std::vector<std::string>& problems) {
  // With an error code, exists() returns false instead of throwing, so a path that cannot be
  // looked up is also reported as missing.
  std::error_code ec;
  // Anything else than a regular file is the loader's to report.
  if (!std::filesystem::exists(path, ec)) {
    problems.push_back(path + ": the scene file is missing (build position " +
                       std::to_string(index) + ", \"" + name + "\")");
    return;
  }
  engine::SceneReport report;
  bool read = false;
  // An exception in one scene must not end the check of the others, so it becomes a problem line.
  // What was found before it is kept, as `report` lives outside the try block.
  try {
    read = engine::checkSceneFile(path, report, folder);
  } catch (const std::exception& e) {
    report.problems.push_back(path + ": the check stopped: " + e.what());
  } catch (...) {
    report.problems.push_back(path + ": the check stopped");
  }
  // An unread file has to leave at least one problem, or it would count as good.
  if (!read && report.problems.empty()) report.problems.push_back(path + ": cannot read the file");
  problems.insert(problems.end(), report.problems.begin(), report.problems.end());
}

}  // namespace

int scenesCommand(const AppOptions& options, bool check, std::ostream& out, std::ostream& err) {
  Session session(options, out, err);
  if (!session.start(PrefsAccess::None, /*requireBuild=*/false)) return kExitBadInput;
  const auto& build = session.world().build();
  std::vector<std::string> problems = session.buildProblems();

  if (!check) {
    for (const std::string& p : problems) err << p << '\n';
    if (!problems.empty()) return kExitBadInput;
    for (std::size_t i = 0; i < build.size(); ++i)
      out << '#' << i << " \"" << build[i].name << "\" " << build[i].file << '\n';
    return kExitOk;
  }

  int badScenes = 0;
  for (std::size_t i = 0; i < build.size(); ++i) {
    // A scene is bad when the list grew during its check: going from 2 problems to 5 counts once.
    // Build order problems are in the list beforehand and so are not counted as scenes.
    std::size_t before = problems.size();
    int index = static_cast<int>(i);
    checkScene(session.sceneFilePath(index), session.options().scenesDir, index, build[i].name,
               problems);
    if (problems.size() != before) ++badScenes;
  }
  // In a check the problems are the result asked for and go to out, with the summary on err. The
  // plain listing sends them to err instead.
  for (const std::string& p : problems) out << p << '\n';
  if (!problems.empty()) {
    err << "scenes: " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
        << " (" << badScenes << " of " << build.size() << " scenes, build order "
        << session.buildFile() << ")\n";
    return kExitBadInput;
  }
  out << build.size() << (build.size() == 1 ? " scene" : " scenes") << " checked: no problems\n";
  return kExitOk;
}

}  // namespace app
