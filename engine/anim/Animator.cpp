/*
 * Keeps named parameters in maps and lets triggers expire by frame number. setTrigger stamps a
 * name with the world's frame counter, and afterUpdate removes the stamps older than the current
 * frame.
 */
#include "engine/anim/Animator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Searches with find because operator[] would add the missing name, and the parameter would then
// show up in the maps handed out by bools, floats and integers.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

bool Animator::getBool(const std::string& name) const {
  return valueOr(bools_, name);
}
float Animator::getFloat(const std::string& name) const {
  return valueOr(floats_, name);
}
int Animator::getInteger(const std::string& name) const {
  return valueOr(integers_, name);
}

void Animator::setTrigger(const std::string& name) {
  // Between frames the frame counter still names the last frame, so a trigger set there
  // also lasts through the whole next frame.
  triggers_[name] = world().frameCount();
}

std::vector<std::string> Animator::triggers() const {
  std::vector<std::string> out;
  out.reserve(triggers_.size());
  for (const auto& [name, frame] : triggers_) out.push_back(name);
  return out;
}

void Animator::afterUpdate() {
  const std::uint64_t frame = world().frameCount();
  // A trigger stamped 7 survives this call in frame 7, as 7 < 7 is false, and goes in frame 8.
  // Setting it again renews the stamp.
  std::erase_if(triggers_, [frame](const auto& entry) { return entry.second < frame; });
}

}  // namespace engine

namespace engine {

void Animator::describe(TypeInfo<Animator>& t) {
  t.field("speed", &Animator::speed)
      .operation("play", &Animator::play)
      .operation("setTrigger", &Animator::setTrigger)
      .operation("resetTrigger", &Animator::resetTrigger);
}

}  // namespace engine

KORVANE_REGISTER(engine::Animator)
