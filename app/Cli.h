#pragma once
// The korvane command line: `play`, `autoplay`, `run SCRIPT`, `shot SCENE FILE`, `layout`,
// `scenes [--check]`, `dump SCENE`, with the options every command shares (--prefs, --scenes,
// --seed, --step, --screen, --log).
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct CommandTable;

// `args` without the program name. Returns the exit status (0 success, 2 bad input). The
// options are read and checked here; the command chosen is run through `commands`.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const CommandTable& commands);
// The same with the game's own commands (app/GameCommandLine.cpp).
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The program's entry: also ignores SIGXFSZ, so that a write beyond the file size limit fails
// with its error (reported as a full disk is) instead of killing the game.
int runCommandLine(int argc, char** argv);

}  // namespace app
