// The committed scenes are content and are checked like code: the validator finds nothing
// in them, and every scene of the build order loads and runs its first seconds without an
// error line in the log (a misspelled field or a broken reference fails here, not in play).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/Cli.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string kScenes = std::string(KORVANE_SOURCE_DIR) + "/scenes";

TEST(Content, TheValidatorFindsNoProblemInTheCommittedScenes) {
  std::ostringstream out, err;
  const int status = app::runCommandLine({"scenes", "--check", "--scenes", kScenes}, out, err);
  EXPECT_EQ(status, 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("checked: no problems"), std::string::npos) << out.str();
}

TEST(Content, EveryBuildSceneLoadsAndRunsWithoutErrorLines) {
  korvane_test::TempFolder folder;
  std::vector<std::string> errors;
  auto previous = engine::log::setSink([&](engine::log::Level level, std::string_view line) {
    if (level == engine::log::Level::Error) errors.emplace_back(line);
  });
  app::AppOptions options;
  options.prefsPath = folder.file("prefs.json");
  options.scenesDir = kScenes;
  options.seed = 1;
  std::ostringstream out, err;
  app::Session session(options, out, err);
  ASSERT_TRUE(session.start(app::PrefsAccess::ReadWrite)) << err.str();
  const int scenes = static_cast<int>(session.world().build().size());
  ASSERT_GT(scenes, 0);
  for (int i = 0; i < scenes; ++i) {
    const std::string& name = session.world().build()[i].name;
    SCOPED_TRACE(name);
    errors.clear();
    ASSERT_TRUE(session.world().loadSceneNow(i));
    session.world().runFor(2.0);
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
  }
  session.finish();
  engine::log::setSink(std::move(previous));
}

}  // namespace
