#pragma once
// Reading a whole data file (a scene, a prefab, a build order, the preferences) without
// hanging or running out of memory on what is not one: the file must be a regular file
// (a FIFO, a device or a folder is refused without blocking) and at most a given size.
#include <cstddef>
#include <string>

namespace engine::io {

// Scene files, prefabs and build orders are refused above this size.
constexpr std::size_t kMaxDataFileBytes = std::size_t{64} << 20;

enum class ReadStatus {
  Ok,
  Missing,   // no such file (or a missing folder on the way)
  Denied,    // the file exists but may not be read (permission)
  NotAFile,  // a folder, a FIFO, a device or a socket
  TooLarge,  // above the size limit
  Failed,    // any other error while opening or reading
};

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string error;  // a readable reason unless Ok ("it is a FIFO, not a regular file")
};

// Reads the whole file at `path` (symlinks followed) into `bytes`.
ReadResult readDataFile(const std::string& path, std::string& bytes,
                        std::size_t maxBytes = kMaxDataFileBytes);

// "a folder", "a FIFO", "a device", "a socket" for an st_mode that is not a regular file.
std::string kindOfFile(unsigned mode);

}  // namespace engine::io
