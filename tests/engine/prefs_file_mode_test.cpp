// The mode of a new preferences file under any umask: the owner can always read and write
// the file the store writes (the browser build starts with a umask of 0777).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempFolder.h"

namespace {

// Sets the umask for one test and puts the old one back.
class UmaskFor {
 public:
  explicit UmaskFor(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskFor() { ::umask(old_); }

 private:
  mode_t old_;
};

unsigned modeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST(PrefsFileMode, ANewFileKeepsTheUmaskButNeverLocksOutItsOwner) {
  const struct {
    mode_t umask;
    unsigned mode;
  } cases[] = {{022, 0644}, {077, 0600}, {0777, 0600}, {0277, 0600}, {0, 0666}};
  for (const auto& c : cases) {
    korvane_test::TempFolder folder;
    const std::string path = (folder.path() / "prefs.json").string();
    {
      UmaskFor mask(c.umask);
      engine::PrefsStore store;
      ASSERT_TRUE(store.attachFile(path));
      store.setInt("Cash", 5);
      ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(modeOf(path), c.mode) << "umask " << std::oct << c.umask;
    engine::PrefsStore again;
    ASSERT_TRUE(again.attachFile(path, engine::PrefsStore::Access::ReadOnly));
    EXPECT_EQ(again.getInt("Cash"), 5);
  }
}

}  // namespace
