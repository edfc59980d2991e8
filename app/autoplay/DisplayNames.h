#pragma once
// Names in the transcripts as the player sees them: the weapon in hand as the shop shows it
// ("MP-5", "QBK-03"), a soldier by the kind the game gives it ("Scout", not the scene
// object's "Soldier_Scout").
#include <string>

namespace engine {
class SceneObject;
}

namespace app::autoplay {

// The weapon in `slot` of the Mission player (1 pistol, 2 assault gun, 3 grenade): the
// equipped gun's name from the weapon catalogue, "grenade", or the object's name after its
// kind for anything else.
std::string weaponShown(int slot, const engine::SceneObject& weapon);
// A soldier's name without the "Soldier_" of its object and with spaces for underscores.
std::string soldierShown(const std::string& objectName);

}  // namespace app::autoplay
