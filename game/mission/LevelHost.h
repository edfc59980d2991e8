#pragma once
// What a level needs of the level manager that runs it. The manager implements it, so that a
// level needs no more of the manager than this.
class LevelHost {
 public:
  // The level's last stage is cleared: run the completion.
  virtual void LevelCompleteFunction() = 0;

 protected:
  ~LevelHost() = default;
};
