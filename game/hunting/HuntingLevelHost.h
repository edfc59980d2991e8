#pragma once
// What a hunting level needs of the level manager that runs it. The manager implements it, so
// that a level needs no more of the manager than this.
namespace engine {
class SceneObject;
}  // namespace engine

class HuntingLevelHost {
 public:
  // The level is won: `EnemyObjective` targets down, `CoinsEarned` coins, shown at `point`.
  virtual void LevelCompleteActivator(engine::SceneObject* point, float CoinsEarned,
                                      int EnemyObjective) = 0;
  // The level is lost.
  virtual void LevelFailActivator() = 0;
  // Whether the level's outcome is still open (neither won nor lost yet).
  virtual bool outcomeOpen() const = 0;

 protected:
  ~HuntingLevelHost() = default;
};
