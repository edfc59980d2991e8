#pragma once
// How a soldier looks at a moment, from what it is doing: standing (breathing), walking or
// running (legs and arms swinging with its speed), aiming (weapon at the shoulder, kneeling
// for figures that crouch to aim), firing (the weapon kicks back), flinching from a hit
// (the head snaps back from a head shot, the torso from a body shot) and dying (it topples
// backwards over 0.8 s, then lies still). Think on plain data: soldierPose is tested
// without a scene; poseSoldiers reads the scene and is what the front end calls before it
// draws.

namespace engine {
class World;
struct FigurePose;
}  // namespace engine

namespace kits::ai {

// What the pose is made from; times in game seconds, "since" times negative for never.
struct SoldierMoment {
  double time = 0;
  bool moving = false;
  float speed = 0;  // metres per second while moving
  bool aiming = false;
  bool crouchToAim = false;
  double sinceShot = -1;
  double sinceHeadHit = -1, sinceBodyHit = -1;
  bool dead = false;
  double sinceDeath = 0;
};

constexpr double kDeathFallSeconds = 0.8;

engine::FigurePose soldierPose(const SoldierMoment& moment);

// Sets the pose of every shown Figure on an object with a CharacterMotor.
void poseSoldiers(engine::World& world);

}  // namespace kits::ai
