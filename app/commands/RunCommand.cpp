/*
 * Reads and parses a whole script, and only then opens a session and hands the commands to the
 * runner. Parser and runner fill the same `error`, so both kinds of failure are printed as file,
 * line and message.
 */
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/Session.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "app/commands/Commands.h"
#include "kits/ads/AdService.h"

namespace app {

int runCommand(const AppOptions& options, const std::string& script, std::ostream& out,
               std::ostream& err) {
  std::ifstream in(script, std::ios::binary);
  std::ostringstream text;
  // An empty script passes: copying nothing sets the fail bit on `text`, while the test below
  // looks at `in`.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    err << script << ": cannot read the script\n";
    return kExitBadInput;
  }
  // Every line is checked before the first one runs.
  std::vector<automation::Command> commands;
  automation::ScriptError error;
  if (!automation::parseScript(text.str(), commands, error)) {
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
  // The session is finished before the outcome is looked at, so a script that stops halfway closes
  // it too.
  bool saved = session.finish();
  if (outcome != automation::ScriptRunner::Outcome::Done) {
    err << script << ':' << error.line << ": " << error.message << '\n';
    return outcome == automation::ScriptRunner::Outcome::BadLine ? kExitBadInput : kExitFailure;
  }
  return saved ? kExitOk : kExitFailure;
}

}  // namespace app
