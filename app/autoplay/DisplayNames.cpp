/*
 * Picks the names that transcripts print, from the weapon catalogue where the slot has a row there
 * and otherwise by trimming the scene object's name.
 */
#include "app/autoplay/DisplayNames.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/state/Korvane_GameConstants.h"

namespace app::autoplay {
namespace {

using K = Korvane_GameConstants;

constexpr std::size_t kNameItem = 6;  // the name's place in a catalogue row

std::string afterKind(const std::string& name) {
  const std::size_t cut = name.find('_');
  // "Gun_AK_2" gives "AK_2"; a name with no underscore, or with nothing after the first one, comes
  // back whole.
  return cut == std::string::npos || cut + 1 == name.size() ? name : name.substr(cut + 1);
}

}  // namespace

std::string weaponShown(int slot, const engine::SceneObject& weapon) {
  if (slot == 3) return "grenade";
  if (slot == 1 || slot == 2) {
    const std::vector<std::string>& row = slot == 1 ? K::getUpdatesPistol(K::getGunPistol(), 0)
                                                    : K::getUpdatesAssault(K::getGunAssault(), 0);
    // A row too short to hold a name falls through to the object's name.
    if (row.size() > kNameItem) return row[kNameItem];
  }
  return afterKind(weapon.name);
}

std::string soldierShown(const std::string& objectName) {
  constexpr std::string_view kPrefix = "Soldier_";
  std::string name =
      objectName.rfind(kPrefix, 0) == 0 ? objectName.substr(kPrefix.size()) : objectName;
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

}  // namespace app::autoplay
