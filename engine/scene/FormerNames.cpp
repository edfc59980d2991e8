// The table of former scene-file names and the hint that names their new spelling.
#include "engine/scene/FormerNames.h"

#include <iterator>

namespace engine {
namespace {

constexpr FormerName kFormerNames[] = {
    {"GameObject", "SceneObject"},  // the binding component that shows and hides objects
    {"SetActive", "SetShown"},      // its operation
    {"RectTransform", "UiRect"},
    {"PlayableDirector", "CutscenePlayer"},
    {"VerticalLayoutGroup", "VerticalStack"},
    {"SkinnedMeshRenderer", "CharacterModel"},
    {"NavMeshAgent", "NavAgent"},
    {"playOnAwake", "playWhenEnabled"},
};

}  // namespace

std::string formerNameHint(std::string_view name) {
  for (const FormerName& f : kFormerNames)
    if (f.former == name) return " (now called \"" + std::string(f.now) + "\")";
  return {};
}

const FormerName* formerNamesBegin() {
  return std::begin(kFormerNames);
}
const FormerName* formerNamesEnd() {
  return std::end(kFormerNames);
}

}  // namespace engine
