#pragma once
// Names that scene files once used and now spell differently (component types, fields and the
// show/hide binding). A file that still uses one is refused like any unknown name, and the
// message names the new spelling so that the file is easy to mend.
#include <string>
#include <string_view>

namespace engine {

// " (now called \"NEW\")" when `name` is a former name, else "".
std::string formerNameHint(std::string_view name);

// Every former name with its new spelling, for tests and documentation.
struct FormerName {
  std::string_view former;
  std::string_view now;
};
const FormerName* formerNamesBegin();
const FormerName* formerNamesEnd();

}  // namespace engine
