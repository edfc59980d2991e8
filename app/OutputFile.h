#pragma once
// Writing a file the user named (a picture, a state dump) so that every failure is seen:
// only a regular file or a new one is written, never a FIFO (which would block) or a
// device, and the file is replaced whole (a crash or a full disk leaves the old contents,
// no torn file and no temporary file).
#include <string>
#include <string_view>

namespace app {

// Writes `bytes` to `path` (a symlink's target is written). False with the reason in
// `error`: "PATH: cannot write it: it is a device, not a regular file", or "PATH: cannot
// write it (cannot write PATH.tmp-ab12cd: No space left on device)".
bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace app
