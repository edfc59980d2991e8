#pragma once
// Reading a whole data file (a scene, a prefab, a build order, the preferences, a script,
// the remote settings) without hanging or running out of memory on what is not one: the
// file must be a regular file (a FIFO, a device or a folder is refused without blocking)
// and at most a given size. Files named on the command line may also be a pipe the shell
// made (`<(…)`), read as a stream up to the same size.
#include <cstddef>
#include <string>

namespace engine::io {

// Scene files, prefabs and build orders are refused above this size.
constexpr std::size_t kMaxDataFileBytes = std::size_t{64} << 20;

// Scripts and remote settings files are refused above these sizes.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
constexpr std::size_t kMaxRemoteSettingsBytes = std::size_t{1} << 20;

// What may be read besides a regular file.
enum class Source {
  RegularFile,  // content files: a regular file only
  FileOrPipe,   // a file named on the command line: also an unnamed pipe (not a named FIFO)
};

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
  std::string error;    // a readable reason unless Ok ("it is a FIFO, not a regular file")
  bool stream = false;  // read from a pipe: reading it again gives nothing
};

// Reads the whole file at `path` (symlinks followed) into `bytes`. A pipe (FileOrPipe) is
// read until its writer closes it.
ReadResult readDataFile(const std::string& path, std::string& bytes,
                        std::size_t maxBytes = kMaxDataFileBytes,
                        Source source = Source::RegularFile);

// "16 MB", "512 KB": a size limit as messages give it.
std::string sizeText(std::size_t bytes);

// "a folder", "a FIFO", "a device", "a socket" for an st_mode that is not a regular file.
std::string kindOfFile(unsigned mode);

}  // namespace engine::io
