// A preferences file attached, saved and attached again: whatever the bytes, the store loads
// what it can, and what it saves reads back as the very same values.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "fuzz/FuzzFolder.h"

namespace {

bool sameFloats(const engine::PrefsStore::FloatMap& a, const engine::PrefsStore::FloatMap& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    if (i->first != j->first ||
        std::bit_cast<std::uint32_t>(i->second) != std::bit_cast<std::uint32_t>(j->second))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    // The store reports every damaged input; the log's echo to stderr would slow the run.
    // Sanitizer reports write to the descriptor directly and still show.
    std::cerr.rdbuf(nullptr);
    return true;
  }();
  (void)quiet;
  namespace fs = std::filesystem;
  const fs::path folder = korvane_fuzz::folder();
  std::error_code ec;
  // The file, its backup, and every copy kept beside it (damaged, keys written twice).
  std::vector<fs::path> leftovers;
  for (const auto& entry : fs::directory_iterator(folder, ec)) leftovers.push_back(entry.path());
  for (const fs::path& leftover : leftovers) fs::remove_all(leftover, ec);
  const std::string path = (folder / "prefs.json").string();
  korvane_fuzz::writeFile(path, data, size);

  engine::PrefsStore store;
  store.attachFile(path);
  if (!store.attached()) return 0;
  store.setInt("fuzz", 1);  // a save always has something new to write
  if (!store.flush()) std::abort();
  store.detach();

  engine::PrefsStore again;
  if (!again.attachFile(path)) std::abort();  // what the store saved is always usable
  if (again.ints() != store.ints() || again.strings() != store.strings()) std::abort();
  // Non-finite floats cannot be in a file, so every loaded float reads back bit for bit.
  if (!sameFloats(again.floats(), store.floats())) std::abort();
  return 0;
}
