// The command line as a fuzzed argv (arguments split at NUL bytes) through the option reader
// and its checks, with every command replaced by one that only notes it was reached: whatever
// the arguments, the result is a command run or one short refusal with exit status 2 (or
// the help text), never a crash, a hang or an error line that echoes a huge argument.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/commands/Commands.h"

namespace {

constexpr std::size_t kMaxArguments = 64;
// Refusals quote what was typed, cut: no error line grows with the input.
constexpr std::size_t kLongestRefusal = 2048;

int reached = 0;

app::CommandTable notingCommands() {
  app::CommandTable t;
  t.play = [](const app::AppOptions&, app::PlayMode, std::ostream&, std::ostream&) {
    ++reached;
    return 0;
  };
  t.run = [](const app::AppOptions&, const std::string&, std::ostream&, std::ostream&) {
    ++reached;
    return 0;
  };
  t.scenes = [](const app::AppOptions&, bool, std::ostream&, std::ostream&) {
    ++reached;
    return 0;
  };
  t.dump = [](const app::AppOptions&, const std::string&, std::ostream&, std::ostream&) {
    ++reached;
    return 0;
  };
  t.autoplay = [](const app::AppOptions&, const app::AutoplayOptions&, std::ostream&,
                  std::ostream&) {
    ++reached;
    return 0;
  };
  t.huntingAutoplay = t.autoplay;
  t.autoplayAll = t.autoplay;
  t.shot = [](const app::AppOptions&, const app::ShotOptions&, std::ostream&, std::ostream&) {
    ++reached;
    return 0;
  };
  t.soak = [](const app::AppOptions&, const app::SoakOptions&, std::ostream&, std::ostream&) {
    ++reached;
    return 0;
  };
  t.layout = [](const app::AppOptions&, std::ostream&, std::ostream&) {
    ++reached;
    return 0;
  };
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const app::CommandTable commands = notingCommands();
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size && args.size() <= kMaxArguments; ++i) {
    if (data[i] == '\0')
      args.emplace_back();
    else
      args.back().push_back(static_cast<char>(data[i]));
  }
  if (args.size() > kMaxArguments) args.resize(kMaxArguments);
  reached = 0;
  std::ostringstream out, err;
  const int status = app::runCommandLine(args, out, err, commands);
  if (reached > 1) std::abort();
  if (reached == 1 && status != 0) std::abort();
  if (reached == 0) {
    if (status != 0 && status != 2) std::abort();
    // A refusal is one line (help and version texts go to out with status 0).
    const std::string e = err.str();
    if (status == 2 && (e.empty() || e.find('\n') != e.size() - 1 || e.size() > kLongestRefusal))
      std::abort();
  }
  return 0;
}
