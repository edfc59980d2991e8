// The limits data files are read under: the JSON scan before parsing, and paths kept inside
// their folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/FolderBounds.h"
#include "engine/io/JsonLimits.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::io::kMaxJsonDepth;

std::string nested(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonLimits, NestingAndNumbersOutsideStrings) {
  struct Case {
    const char* name;
    std::string text;
    bool within;
    // Both count from 1 and are compared just for texts that break a limit. A number is reported
    // at its first character: in the long integer case that is column 2, after the bracket.
    int line, column;  // of the break
  };
  // A break at column 257 means 256 open levels are accepted. The siblings reach depth 201, though
  // they hold 401 arrays in total, so closing brackets must lower the count. In the string case
  // the escaped quote does not end the string, so the brackets after it still do not count.
  // 300e-330 is 3e-328, too small for a double but no break, while 400 sevens exceed the largest
  // double, about 1.8e308.
  const Case cases[] = {
      {"depth at the limit", nested(kMaxJsonDepth), true, 0, 0},
      {"one level more", nested(kMaxJsonDepth + 1), false, 1, 257},
      {"objects count too",
       std::string(kMaxJsonDepth, '[') + "{\"a\": 1}" + std::string(kMaxJsonDepth, ']'), false, 1,
       257},
      {"brackets in strings", "[\"" + std::string(1000, '[') + "\\\"[[[\"]", true, 0, 0},
      {"siblings do not add up",
       "[" + std::string(200, '[') + std::string(200, ']') + "," + std::string(200, '[') +
           std::string(200, ']') + "]",
       true, 0, 0},
      {"largest double", "[1.7976931348623157e308, -1.7976931348623157e308]", true, 0, 0},
      {"underflow reads as zero", "[1e-400, 300e-330]", true, 0, 0},
      {"beyond a double", "{\n  \"a\": [1,\n 2e308]}", false, 3, 2},
      {"negative beyond", "-1e309", false, 1, 1},
      {"long integer", "[" + std::string(400, '7') + "]", false, 1, 2},
      {"numbers in strings", "[\"1e400\", \"-1e999\"]", true, 0, 0},
      {"not JSON at all", "1-2e999e", true, 0, 0},  // left to the parser
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::io::JsonLimitBreak at;
    EXPECT_EQ(engine::io::withinJsonLimits(c.text, at), c.within) << at.message;
    if (!c.within) {
      EXPECT_EQ(at.line, c.line);
      EXPECT_EQ(at.column, c.column);
    }
  }
}

TEST(FolderBounds, PathsResolveInsideTheirFolderOnly) {
  korvane_test::TempFolder folder;
  const std::string root = folder.file("scenes");
  fs::create_directories(root + "/prefabs");
  fs::create_directories(folder.file("scenes2"));
  // One link leads to the sibling folder and the other, relative to its own place, to a folder
  // inside the root. Judging the path text alone would accept both, so links have to be followed
  // before the comparison.
  fs::create_symlink(folder.file("scenes2"), root + "/away");
  fs::create_symlink("prefabs", root + "/near");
  struct Case {
    std::string path;
    bool inside;
  };
  // The ".." parts are resolved before the check: "prefabs/../b.json" ends up directly in the
  // root, while "prefabs/../../x.json" climbs one level above it. A path need not exist to be
  // accepted, and an absolute path elsewhere is refused.
  const Case cases[] = {
      {root + "/a.json", true},
      {root + "/prefabs/../b.json", true},
      {root + "/near/c.json", true},
      {root + "/not/there/yet.json", true},
      {root + "/../scenes2/x.json", false},  // a sibling whose name starts alike
      {root + "/away/x.json", false},        // a symlink out of the folder
      {"/etc/passwd", false},
      {root + "/prefabs/../../x.json", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Fresh strings for each path, so the message printed on a failure cannot be left over from an
    // earlier row.
    std::string resolved, error;
    EXPECT_EQ(engine::io::resolveInside(root, c.path, resolved, error), c.inside) << error;
  }
}

}  // namespace
