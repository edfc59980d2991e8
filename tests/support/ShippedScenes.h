// Options for a session over the tree's own scene files, with its preferences store in a
// test's temp folder.
#pragma once

#include <string>

#include "app/AppOptions.h"
#include "tests/support/TempFolder.h"

namespace korvane_test {

inline app::AppOptions shippedSceneOptions(const TempFolder& folder) {
  app::AppOptions o;
  o.prefsPath = folder.file("prefs.json");
  o.scenesDir = std::string(KORVANE_SOURCE_DIR) + "/scenes";
  return o;
}

}  // namespace korvane_test
