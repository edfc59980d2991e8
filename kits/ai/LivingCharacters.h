#pragma once
// The characters now alive and in play (shown), each with its object, its side and its
// motor. Motors add themselves when they are enabled and alive and leave at death, when
// hidden or destroyed. Shared by every world; entries of destroyed characters vanish.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace kits::ai {

class Actor;
class CharacterMotor;

struct LivingCharacter {
  engine::Ref<engine::SceneObject> object;
  engine::Ref<Actor> actor;  // empty when the character has no side
  engine::Ref<CharacterMotor> motor;
};

class LivingCharacters {
 public:
  // The living characters in the order they came into play.
  static std::vector<LivingCharacter> all();
  static void add(CharacterMotor& motor);
  static void remove(const CharacterMotor& motor);
  static bool contains(const CharacterMotor& motor);

 private:
  static std::vector<LivingCharacter>& list();
};

}  // namespace kits::ai
