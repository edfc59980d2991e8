#include <ostream>

#include "app/Session.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "app/commands/Commands.h"
#include "engine/io/ReadFile.h"
#include "kits/ads/AdService.h"

namespace app {

int runCommand(const AppOptions& options, const std::string& script, std::ostream& out,
               std::ostream& err) {
  // A regular file, or the pipe of a shell's `<(…)`; never a FIFO without a writer.
  std::string text;
  const engine::io::ReadResult read = engine::io::readDataFile(
      script, text, engine::io::kMaxScriptBytes, engine::io::Source::FileOrPipe);
  if (read.status != engine::io::ReadStatus::Ok) {
    err << script << ": cannot read the script: " << read.error << '\n';
    return kExitBadInput;
  }
  // Every line is checked before the first one runs.
  std::vector<automation::Command> commands;
  automation::ScriptError error;
  if (!automation::parseScript(text, commands, error)) {
    err << script << ':' << error.line << ": " << error.message << '\n';
    return kExitBadInput;
  }

  Session session(options, out, err);
  if (!session.start(PrefsAccess::ReadWrite)) return kExitBadInput;
  session.printSceneChanges();
  // Advertisements on show wait for the script's `ad complete|close`.
  kits::ads::AdService::instance().setHeldByScript(true);
  automation::ScriptRunner runner(session);
  auto outcome = runner.run(commands, error);
  bool saved = session.finish();
  if (outcome != automation::ScriptRunner::Outcome::Done) {
    err << script << ':' << error.line << ": " << error.message << '\n';
    return outcome == automation::ScriptRunner::Outcome::BadLine ? kExitBadInput : kExitFailure;
  }
  return saved ? kExitOk : kExitFailure;
}

}  // namespace app
