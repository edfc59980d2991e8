#pragma once
// A target's body collider: marks a body hit, then plays `Body`.
#include <string>

#include "game/combat/HitPart.h"

class Hit_Body : public HitPart {
 public:
  static void describe(engine::TypeInfo<Hit_Body>& t);
  std::string Body;  // clip

 protected:
  void markAndSound() override;
};
