#pragma once
// What the enemy health watcher tells the stage that spawned its enemy. The stage implements
// it, so that the watcher needs no more of the stage than this.
class EnemyKillListener {
 public:
  // One enemy of the stage died.
  virtual void TriggerObjectEnemyKilled() = 0;

 protected:
  ~EnemyKillListener() = default;
};
