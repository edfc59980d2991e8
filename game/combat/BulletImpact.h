#pragma once
// What the game adds to every hit of the bullet camera's bullet, after the kit's own
// reaction: the damage sent to the hit object (a hit record of the AI kit with a random
// damage of 30 to 49, under the bullet's damage message, then the bullet's do-hit message),
// a blood effect above enemies and a bullet hole on scenery that vanishes after 2 seconds.
// Installed as the bullet's hit observer at program start, together with the action camera's
// target reader (KillShotOutlook).
#include "engine/physics/RayHit.h"

namespace kits::bullet {
class AS_Bullet;
}  // namespace kits::bullet

namespace bullet_impact {

constexpr int kMinDamage = 30;
constexpr int kMaxDamageExcluded = 50;
constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kSceneryTag = "enviroment";
constexpr float kBloodHeight = 2;   // above the hit object's position
constexpr double kHoleSeconds = 2;  // lifetime of a bullet hole

// The drawn size of a bullet hole in a chapter ("w"): small in the city, sci-fi and
// team-deathmatch scenes, whose models are built at a larger scale.
float holeScaleInChapter(int chapter);

void apply(kits::bullet::AS_Bullet& bullet, const engine::RayHit& hit);

}  // namespace bullet_impact
