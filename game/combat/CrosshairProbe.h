#pragma once
// What lies under the crosshair: the first collider along the main camera's view that is not
// the player's own, within `range`, when it is an enemy's (tagged "Enemy"). Used by aim
// assist and auto-fire.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace crosshair_probe {

constexpr float kAutoFireRange = 60;  // metres
constexpr float kAssistRange = 150;

bool enemyAhead(engine::World& world, const engine::SceneObject& player, float range);

// The look speed factor of aim assist this frame: 1 - slowdown x strength while the crosshair
// is on an enemy and the look comes from a finger on the look pad (or from the named axes
// when chosen), else 1.
float aimAssistFactor(engine::World& world, const engine::SceneObject& player);

}  // namespace crosshair_probe
