#pragma once
// Switches the Mission player's own components on and off: the first-person input, the
// crosshair, the interaction component and the ammunition read-out. Each is looked for on
// the player object first, then among its children.
namespace engine {
class SceneObject;
}  // namespace engine

namespace player_controls {

void setInputEnabled(engine::SceneObject& player, bool enabled);
void setCrosshairEnabled(engine::SceneObject& player, bool enabled);
void allowInteraction(engine::SceneObject& player, bool enabled);
void setAmmoDisplayEnabled(engine::SceneObject& player, bool enabled);

}  // namespace player_controls
