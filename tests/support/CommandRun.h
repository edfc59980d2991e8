#pragma once
// Runs the korvane command line in the test's own process, as a user would type it, and keeps
// what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"

namespace korvane_test {

struct CommandOutcome {
  int status = -1;  // the exit status the program would return
  std::string out, err;
};

// `korvane ARGS...`: the exit status and everything written to stdout and stderr.
inline CommandOutcome runKorvane(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  CommandOutcome r;
  r.status = app::runCommandLine(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace korvane_test
