// Options for a session over the tree's own scene files, with its preferences store in a
// test's temp folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/Session.h"
#include "tests/support/TempFolder.h"

namespace korvane_test {

inline app::AppOptions shippedSceneOptions(const TempFolder& folder) {
  app::AppOptions o;
  o.prefsPath = folder.file("prefs.json");
  o.scenesDir = std::string(KORVANE_SOURCE_DIR) + "/scenes";
  return o;
}

// A test with a started session over the tree's scene files and a store of its own.
class ShippedScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<app::Session>(shippedSceneOptions(folder_), out_, err_);
    ASSERT_TRUE(session_->start(app::PrefsAccess::ReadWrite)) << err_.str();
  }
  void TearDown() override { session_->finish(); }

  TempFolder folder_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::Session> session_;
};

}  // namespace korvane_test
