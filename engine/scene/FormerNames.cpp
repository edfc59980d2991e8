// The fingerprints of former scene-file names and the hint that names their new spelling.
#include "engine/scene/FormerNames.h"

namespace engine {
namespace {

constexpr FormerName kFormerNames[] = {
    {0x8e41bf5392f26fe4ULL, "SceneObject"},      // the show/hide binding component
    {0x51488ad2103b230dULL, "SetShown"},         // its operation
    {0x231793655b152149ULL, "UiRect"},           // component types
    {0xe92977f1c62c0c8bULL, "CutscenePlayer"},   //
    {0x9a491ffda3b30508ULL, "VerticalStack"},    //
    {0x4b0288f88137270dULL, "CharacterModel"},   //
    {0x3e97ffbee1a2e1e8ULL, "NavAgent"},         //
    {0xae9edbab027b1e65ULL, "playWhenEnabled"},  // an audio source field
};

}  // namespace

std::span<const FormerName> formerNames() {
  return kFormerNames;
}

std::string formerNameHint(std::string_view name, std::span<const FormerName> table) {
  const std::uint64_t fingerprint = nameFingerprint(name);
  for (const FormerName& f : table)
    if (f.fingerprint == fingerprint && f.now != name)
      return " (now called \"" + std::string(f.now) + "\")";
  return {};
}

std::string formerNameHint(std::string_view name) {
  return formerNameHint(name, formerNames());
}

}  // namespace engine
