#pragma once
// What a hunting target tells the level it belongs to. The level implements it, so that the
// target needs no more of the level than this.
class EnemyHitListener {
 public:
  // One of the level's targets is down.
  virtual void levelEnemyHit() = 0;

 protected:
  ~EnemyHitListener() = default;
};
