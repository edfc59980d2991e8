#pragma once
// The page's saves: the preferences folder lives in the browser's IndexedDB (mounted and
// read in by the page before the game starts, see web/index.html), and every change of the
// preferences file is written through to IndexedDB, so that a reload or a killed tab keeps
// cash, progress and consent. Writing is asynchronous: the page's thread never waits.
#include <string>

namespace engine::platform::web {

class PageSaves {
 public:
  // The folder IndexedDB holds and the preferences file in it.
  static constexpr const char* kFolder = "/saves";
  static constexpr const char* kPrefsFile = "/saves/prefs.json";

  // Writes the folder to IndexedDB when the file at `path` changed since the last call (the
  // store writes a new file and renames it over the old one, so every save is a new file).
  void syncIfChanged(const std::string& path);
  // Writes the folder to IndexedDB now (when the page is hidden or closed).
  static void sync();

 private:
  unsigned long long lastFile_ = 0;
  long long lastModified_ = 0;
};

}  // namespace engine::platform::web
