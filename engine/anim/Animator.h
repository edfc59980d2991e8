#pragma once
// The animator's parameters (flags, numbers, whole numbers and triggers by name) and the
// name of the state it plays. Headless nothing is posed; game code sets and reads the
// parameters, and the state dump lists them.
//
// A parameter never set reads as false / 0. Each kind has its own names. A trigger stays
// set until resetTrigger or until the animator's late update in the frame after the one in
// which it was set, so every behaviour sees it for one whole frame whatever its update order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;

class Animator : public Behaviour {
 public:
  static void describe(TypeInfo<Animator>& t);

  float speed = 1;  // playback speed of the states

  void setBool(const std::string& name, bool value) { bools_[name] = value; }
  bool getBool(const std::string& name) const;
  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  float getFloat(const std::string& name) const;
  void setInteger(const std::string& name, int value) { integers_[name] = value; }
  int getInteger(const std::string& name) const;
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name) { triggers_.erase(name); }
  bool getTrigger(const std::string& name) const { return triggers_.count(name) > 0; }

  // Switches to a state by name.
  void play(const std::string& stateName) { state_ = stateName; }
  const std::string& currentState() const { return state_; }

  const std::map<std::string, bool>& bools() const { return bools_; }
  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, int>& integers() const { return integers_; }
  // The triggers now set, by name.
  std::vector<std::string> triggers() const;

 protected:
  void afterUpdate() override;

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> integers_;
  std::map<std::string, std::uint64_t> triggers_;  // name -> frame in which it was set
  std::string state_;
};

}  // namespace engine
