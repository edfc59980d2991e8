#pragma once
// What a stage needs of the level that runs it. The level implements it, so that a stage
// needs no more of the level than this.
namespace engine {
class Camera;
}  // namespace engine

class StageHost {
 public:
  // Whether the player's controls are on (the stage's soldiers may fire).
  virtual bool controlsOn() const = 0;
  // The camera the stage's enemy markers are placed for.
  virtual engine::Camera* GetPlayerCamera() const = 0;
  // The stage being played is cleared: start the next one or complete the level.
  virtual void NextLevelTrigger() = 0;

 protected:
  ~StageHost() = default;
};
