/*
 * Keeps one process-wide list of living characters, which motors enter and leave; reading it first
 * drops entries whose motor or object is gone.
 */
#include "kits/ai/LivingCharacters.h"

#include <algorithm>

#include "kits/ai/Actor.h"
#include "kits/ai/CharacterMotor.h"

namespace kits::ai {

std::vector<LivingCharacter>& LivingCharacters::list() {
  static std::vector<LivingCharacter> characters;
  return characters;
}

std::vector<LivingCharacter> LivingCharacters::all() {
  auto& l = list();
  std::erase_if(l, [](const LivingCharacter& c) { return !c.motor || !c.object; });
  // Callers get a copy, so a character dying while they loop does not disturb their iteration.
  return l;
}

void LivingCharacters::add(CharacterMotor& motor) {
  // Adding twice keeps the first entry and its place.
  if (contains(motor)) return;
  list().push_back(LivingCharacter{engine::Ref<engine::SceneObject>(motor.sceneObject()),
                                   engine::Ref<Actor>(motor.getComponent<Actor>()),
                                   engine::Ref<CharacterMotor>(&motor)});
}

void LivingCharacters::remove(const CharacterMotor& motor) {
  // Removing an absent motor does nothing, so death followed by hiding is harmless.
  std::erase_if(list(), [&](const LivingCharacter& c) { return c.motor.get() == &motor; });
}

bool LivingCharacters::contains(const CharacterMotor& motor) {
  auto& l = list();
  return std::any_of(l.begin(), l.end(),
                     [&](const LivingCharacter& c) { return c.motor.get() == &motor; });
}

}  // namespace kits::ai
