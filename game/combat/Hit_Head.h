#pragma once
// A target's head collider: plays `Head`, then marks a head hit.
#include <string>

#include "game/combat/HitPart.h"

class Hit_Head : public HitPart {
 public:
  static void describe(engine::TypeInfo<Hit_Head>& t);
  std::string Head;  // clip

 protected:
  void markAndSound() override;
};
