#pragma once
// A short message that appears and goes by itself: when shown it grows from its scale to
// full size over `growSeconds`, stays `holdSeconds`, then removes its own object. Used for
// the copies of the skins panel's "Not Enough Coins" template.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class PopupMessage : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<PopupMessage>& t);

  float growSeconds = 0.25f;
  float holdSeconds = 1.25f;

 protected:
  void enabled() override;

 private:
  engine::Sequence appearAndGo();
};
