// The committed scenes are content and are checked like code: the validator finds nothing
// in them, every scene of the build order loads and runs its first seconds without an
// error line in the log (a misspelled field or a broken reference fails here, not in play),
// and every generator under tools/ writes exactly the committed files; the compressed sound
// clips decode close to the sound the generator made them from.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"
#include "app/Cli.h"
#include "app/Session.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/state/ChapterFacts.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Both paths point into the source tree, which these tests only read. What the generators write
// goes to a temporary folder and is compared with the committed files from there.
const std::string kScenes = std::string(KORVANE_SOURCE_DIR) + "/scenes";
const std::string kTools = std::string(KORVANE_SOURCE_DIR) + "/tools";

// How far a compressed clip may stray from the PCM it was made from (samples in -1..1). The
// music comes out 33-37 dB over its error, at worst 0.06 off at a sharp attack, its seam
// within 0.001 of the PCM's; a block decoded wrongly costs far more than these margins.
constexpr double kMinSignalToNoise = 25;  // dB
constexpr double kMaxSampleError = 0.2;
constexpr double kMaxSeamGrowth = 0.01;  // a step this size at the loop point is not heard

// The python3 on PATH; empty when there is none.
std::string findPython() {
  // getenv returns null when PATH is not set; the search then has nothing to go through and the
  // result is empty.
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    // Cuts off one entry of PATH per round: "/usr/bin:/bin" tries /usr/bin/python3 and then
    // /bin/python3. An empty entry between two colons gives plain "python3", which means the
    // current folder.
    const std::size_t colon = rest.find(':');
    const fs::path candidate = fs::path(std::string(rest.substr(0, colon))) / "python3";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    // The last entry has no colon after it and needs its own case: npos + 1 wraps round to 0, so
    // substr would return the same text and the loop would not end.
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return {};
}

// Runs `python script ARGS...` without a shell, its output into `log`; the exit status.
int runPython(const std::string& python, const std::string& script,
              const std::vector<std::string>& scriptArgs, const std::string& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the child in the order they were added. This one must follow the open, so
  // that the error output joins the standard output in the log.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<std::string> args = {python, script};
  args.insert(args.end(), scriptArgs.begin(), scriptArgs.end());
  std::vector<char*> argv;
  // argv holds pointers into the strings of `args`, so `args` must not change from here until the
  // process has been started. The list has to end with a null pointer.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn takes the path as it is and does not search PATH, which findPython has already
  // done. It returns an error number, with 0 for success.
  const int spawned = posix_spawn(&pid, python.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // A failed start, a failed wait and a death by signal all give -1, a value no exit status can
  // have.
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const fs::path& path) {
  // Binary mode keeps line endings as they are, so the comparisons cover the exact bytes. A file
  // that cannot be opened reads as empty text.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line where two texts differ (1-based), for a readable failure.
int firstDifferentLine(const std::string& a, const std::string& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return 1 + static_cast<int>(std::count(a.begin(), ia, '\n'));
}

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
    // The line arrives as a view, so a copy is stored that remains valid after the call.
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
  // With an empty build order the loop would check nothing and the test would pass.
  ASSERT_GT(scenes, 0);
  for (int i = 0; i < scenes; ++i) {
    const std::string& name = session.world().build()[i].name;
    SCOPED_TRACE(name);
    // Cleared before the load, so that errors raised while loading count for this scene and not
    // for the one before it.
    errors.clear();
    ASSERT_TRUE(session.world().loadSceneNow(i));
    session.world().runFor(2.0);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
  }
  session.finish();
  engine::log::setSink(std::move(previous));
}

TEST(Content, EveryGeneratorWritesExactlyTheCommittedScenes) {
  const std::string python = findPython();
  // A missing interpreter is a failure and not a skip, so this check cannot drop out unnoticed.
  if (python.empty())
    FAIL() << "python3 is not on PATH: the scene generators under tools/ need it "
              "(scripts/install-deps.sh installs it)";
  std::vector<fs::path> generators;
  for (const fs::directory_entry& e : fs::directory_iterator(kTools)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("gen_") && name.ends_with(".py")) generators.push_back(e.path());
  }
  // Directory iteration has no defined order. The generators add to the same build.json one after
  // another, so they are run in a fixed order.
  std::sort(generators.begin(), generators.end());
  ASSERT_FALSE(generators.empty()) << "no gen_*.py under " << kTools;

  korvane_test::TempFolder folder;
  const fs::path out = folder.path() / "scenes";
  // The logs lie beside the output folder and not in it, since each file found in the output is
  // compared with a committed one.
  const fs::path logs = folder.path() / "logs";
  fs::create_directories(out);
  fs::create_directories(logs);
  // The generators append what build.json lacks: starting from the committed one, the
  // result must be the committed one again.
  fs::copy_file(fs::path(kScenes) / "build.json", out / "build.json");
  for (const fs::path& generator : generators) {
    const std::string log = (logs / generator.filename()).string() + ".log";
    EXPECT_EQ(runPython(python, generator.string(), {"--out", out.string()}, log), 0)
        << generator.filename() << " failed:\n"
        << readFile(log);
  }

  // The walk starts from the generated files, so a committed scene that no generator writes is not
  // looked at.
  int compared = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(out)) {
    if (!e.is_regular_file()) continue;
    const fs::path relative = fs::relative(e.path(), out);
    const fs::path committed = fs::path(kScenes) / relative;
    SCOPED_TRACE(relative.string());
    ASSERT_TRUE(fs::exists(committed))
        << "scenes/" << relative.string() << " is generated but not committed";
    const std::string written = readFile(e.path());
    const std::string kept = readFile(committed);
    // Comparing inside EXPECT_TRUE keeps both files out of the failure message, which names the
    // first differing line instead.
    EXPECT_TRUE(written == kept) << "scenes/" << relative.string()
                                 << " differs from what its generator writes, from line "
                                 << firstDifferentLine(written, kept)
                                 << ": edit the generator and run it again";
    ++compared;
  }
  // The copied build.json accounts for one comparison, so more than one shows that a generator
  // wrote something.
  EXPECT_GT(compared, 1);
}

// The chapter generator names the chapters as the game does: the same index for the same
// scene name, and the build order gives that scene the generator's file.
TEST(Content, TheChapterGeneratorAgreesWithTheGamesChapterTable) {
  const std::string python = findPython();
  if (python.empty())
    FAIL() << "python3 is not on PATH: the scene generators under tools/ need it "
              "(scripts/install-deps.sh installs it)";
  korvane_test::TempFolder folder;
  const std::string log = folder.file("facts.json");
  // With --facts the script prints JSON, which runPython sends to the log. Its error output lands
  // in the same file, so a warning would spoil the parse below.
  ASSERT_EQ(runPython(python, kTools + "/gen_chapter_scenes.py", {"--facts"}, log), 0)
      << readFile(log);
  // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
  // is no array, and the next check fails with the text shown.
  const nlohmann::json facts = nlohmann::json::parse(readFile(log), nullptr, false);
  ASSERT_TRUE(facts.is_array()) << readFile(log);
  const nlohmann::json build = nlohmann::json::parse(readFile(kScenes + "/build.json"));
  // The loop visits the generator's chapters alone; this check of the sizes catches a chapter that
  // only the game knows.
  ASSERT_EQ(facts.size(), chapter_facts::all().size());
  for (const nlohmann::json& f : facts) {
    const chapter_facts::ChapterFacts* c = chapter_facts::find(f.value("index", -1));
    ASSERT_NE(c, nullptr) << f.dump();
    EXPECT_EQ(f.value("scene", ""), c->scene) << "chapter " << c->index;
    int entries = 0;
    for (const nlohmann::json& e : build["scenes"])
      if (e.value("name", "") == c->scene) {
        EXPECT_EQ(e.value("file", ""), f.value("file", "")) << c->scene;
        ++entries;
      }
    // 0 means the scene is missing from the build order, 2 that it is listed twice.
    EXPECT_EQ(entries, 1) << "build.json entries for \"" << c->scene << "\"";
  }
}

// The music loops are shipped as IMA ADPCM: decoded as the game decodes them, each has the
// length and rate of the PCM the generator made it from, stays close to it, and its two ends
// still meet, so the loop plays round without a click.
TEST(Content, EveryCompressedClipDecodesCloseToTheSoundItWasMadeFrom) {
  const std::string python = findPython();
  if (python.empty()) FAIL() << "python3 is not on PATH (scripts/install-deps.sh installs it)";
  korvane_test::TempFolder folder;
  const std::string log = folder.file("gen_sounds.log");
  const fs::path pcmFolder = folder.path() / "pcm";
  fs::create_directories(pcmFolder);
  ASSERT_EQ(runPython(python, kTools + "/gen_sounds.py", {"--pcm-into", pcmFolder.string()}, log),
            0)
      << readFile(log);
  std::vector<fs::path> made;
  for (const fs::directory_entry& e : fs::directory_iterator(pcmFolder)) made.push_back(e.path());
  std::sort(made.begin(), made.end());
  ASSERT_TRUE(std::find(made.begin(), made.end(), pcmFolder / "music_rain.wav") != made.end())
      << "the music is not among the compressed clips";
  for (const fs::path& pcmFile : made) {
    const std::string name = pcmFile.filename().string();
    SCOPED_TRACE(name);
    const std::string shippedFile = std::string(KORVANE_SOURCE_DIR) + "/assets/sounds/" + name;
    const std::string bytes = readFile(shippedFile);
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(bytes[20], 0x11) << "shipped as PCM, not compressed";
    std::string error;
    const auto pcm = engine::audio::readWav(pcmFile.string(), error);
    ASSERT_TRUE(pcm) << error;
    const auto shipped = engine::audio::readWav(shippedFile, error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_EQ(shipped->rate, pcm->rate);
    ASSERT_EQ(shipped->samples.size(), pcm->samples.size());
    double signal = 0, noise = 0, worst = 0;
    for (std::size_t i = 0; i < pcm->samples.size(); ++i) {
      const double e = double(shipped->samples[i]) - double(pcm->samples[i]);
      signal += double(pcm->samples[i]) * pcm->samples[i];
      noise += e * e;
      worst = std::max(worst, std::abs(e));
    }
    const double snr = 10 * std::log10(signal / std::max(noise, 1e-12));
    const auto seam = [](const engine::audio::AudioClip& c) {
      return std::abs(double(c.samples.front()) - double(c.samples.back()));
    };
    EXPECT_GE(snr, kMinSignalToNoise) << "the decoded sound is too far from what it was made from";
    EXPECT_LE(worst, kMaxSampleError);
    EXPECT_LE(seam(*shipped), seam(*pcm) + kMaxSeamGrowth) << "the loop's ends no longer meet";
  }
}

}  // namespace
