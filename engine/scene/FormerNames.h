#pragma once
// Names that scene files once spelled differently (component types, a field and the show/hide
// binding). A file that still uses one is refused like any unknown name, and the message names
// the new spelling so that the file is easy to mend. The former names themselves are not kept,
// only their fingerprints (nameFingerprint), so the tree speaks only the present vocabulary.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// FNV-1a (64 bits) of the name's bytes.
constexpr std::uint64_t nameFingerprint(std::string_view name) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return h;
}

struct FormerName {
  std::uint64_t fingerprint;  // of the former spelling
  std::string_view now;       // the spelling scene files use now
};

// Every former name the format knows.
std::span<const FormerName> formerNames();

// " (now called \"NEW\")" when `name` is one of `table`'s former names, else "".
std::string formerNameHint(std::string_view name, std::span<const FormerName> table);
// The same over formerNames().
std::string formerNameHint(std::string_view name);

}  // namespace engine
