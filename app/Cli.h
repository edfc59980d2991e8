#pragma once
// The korvane command line: `play`, `autoplay`, `run SCRIPT`, `shot SCENE FILE`,
// `scenes [--check]`, `dump SCENE`, with the options every command shares (--prefs, --scenes,
// --seed, --step, --screen, --log).
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `args` without the program name. Returns the exit status (0 success, 2 bad input).
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runCommandLine(int argc, char** argv);

}  // namespace app
