#pragma once
// How the first-person weapon in hand moves: it kicks back and up when a round leaves, dips
// and turns while it reloads, and shows a muzzle flash for the frames right after a shot.
// weaponKick is plain (tested alone); poseWeapons sets the pose of each shooting weapon's
// Visual and is what the front end calls before it draws.
#include <glm/mat4x4.hpp>

namespace engine {
class World;
}

namespace kits::fp {

constexpr double kMuzzleFlashSeconds = 0.05;

// The weapon's offset in its own space: `sinceShot` seconds after its last shot (negative:
// never), `reload` the share of a running reload done (negative: none).
glm::mat4 weaponKick(double sinceShot, double reload);

void poseWeapons(engine::World& world);

}  // namespace kits::fp
