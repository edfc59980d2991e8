#pragma once
// Keeping file names taken from content (a build order entry, a prefab path) inside the
// folder they belong to: a name is resolved with every symlink followed and must land in
// the folder (itself resolved the same way).
#include <string>

namespace engine::io {

// True when `path` (absolute, or relative to the working folder) resolves inside `folder`;
// `resolved` then holds the resolved path. A path that does not exist yet is resolved as far
// as it exists. False with a reason in `error` otherwise.
bool resolveInside(const std::string& folder, const std::string& path, std::string& resolved,
                   std::string& error);

}  // namespace engine::io
