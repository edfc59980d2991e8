/*
 * Pushes the in-memory file system to IndexedDB, at most one write at a time: requests arriving
 * during a write collapse into one follow-up, started from its completion callback.
 */
#include "engine/platform/web/PageSaves.h"

#include <emscripten/emscripten.h>
#include <sys/stat.h>

namespace engine::platform::web {

// clang-format off
EM_JS(void, korvane_sync_saves, (), {
  // One write at a time; a change during a write is written right after it.
  const saves = Module.korvaneSaves || (Module.korvaneSaves = { busy: false, again: false });
  if (typeof IDBFS === 'undefined') return;
  if (saves.busy) { saves.again = true; return; }
  saves.busy = true;
  FS.syncfs(false, (error) => {
    saves.busy = false;
    if (error) console.error('korvane: the saves could not be written to IndexedDB', error);
    if (Module.onSavesWritten) Module.onSavesWritten(error);
    if (saves.again) { saves.again = false; _korvane_sync_again(); }
  });
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void korvane_sync_again() {
  // The callback clears busy before calling this, so the request starts a write instead of being
  // queued again.
  korvane_sync_saves();
}

void PageSaves::syncIfChanged(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return;
  const auto file = static_cast<unsigned long long>(info.st_ino);
  const long long modified = static_cast<long long>(info.st_mtime);
  // st_mtime counts whole seconds: saves at 10.2 and 10.8 both read 10, and only the inode number
  // tells them apart.
  if (file == lastFile_ && modified == lastModified_) return;
  lastFile_ = file;
  lastModified_ = modified;
  sync();
}

void PageSaves::sync() {
  korvane_sync_saves();
}

}  // namespace engine::platform::web
