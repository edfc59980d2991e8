#pragma once
// Slots through which the game's pilot and advertising service answer the automation
// commands `pilot` and `ad`. Each slot holds any number of handlers; the first handler that
// answers (returns true) wins. With no answer the runner reports that nothing responded.
#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace app {

enum class AdOutcome { Completed, ClosedEarly };

class AutomationHooks {
 public:
  // Takes over (on) or gives back (off) the touch controls; false when there is no pilot in
  // the loaded scene.
  using PilotHook = std::function<bool(engine::World&, bool on)>;
  // Ends the advertisement on show; false when none is showing.
  using AdHook = std::function<bool(engine::World&, AdOutcome)>;

  static AutomationHooks& instance();

  // Returns an id for removeHook.
  int addPilot(PilotHook hook);
  int addAd(AdHook hook);
  void removeHook(int id);

  bool pilot(engine::World& world, bool on) const;
  bool ad(engine::World& world, AdOutcome outcome) const;

 private:
  template <class Hook>
  struct Entry {
    int id;
    Hook hook;
  };
  std::vector<Entry<PilotHook>> pilots_;
  std::vector<Entry<AdHook>> ads_;
  int nextId_ = 1;
};

}  // namespace app
