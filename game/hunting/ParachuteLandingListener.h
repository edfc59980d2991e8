#pragma once
// What the parachute tells the hunting intro's scene manager. The manager implements it, so
// that the parachute needs no more of the manager than this.
class ParachuteLandingListener {
 public:
  // The parachute has reached its landing point.
  virtual void parachootReached() = 0;

 protected:
  ~ParachuteLandingListener() = default;
};
