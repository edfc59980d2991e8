// The command line with the game's own commands behind it: the program's entry.
#include <csignal>
#include <iostream>

#include "app/Cli.h"
#include "app/commands/Commands.h"

namespace app {

const CommandTable& gameCommands() {
  static const CommandTable table{playCommand,        runCommand,      scenesCommand,
                                  dumpCommand,        autoplayCommand, huntingAutoplayCommand,
                                  autoplayAllCommand, shotCommand,     soakCommand,
                                  layoutCommand};
  return table;
}

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return runCommandLine(args, out, err, gameCommands());
}

int runCommandLine(int argc, char** argv) {
  // A save or a picture beyond the file size limit (ulimit -f) then fails with EFBIG and
  // is handled as a full disk: reported, retried, the old file kept.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return runCommandLine(args, std::cout, std::cerr);
}

}  // namespace app
