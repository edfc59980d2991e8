#pragma once
// A notification of the player's event hub. Listeners register under an owner key and are
// removed by it; a listener removed while the message is being sent is not called any more.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kits::fp {

template <class... Args>
class vp_Message {
 public:
  using Callback = std::function<void(Args...)>;

  void Add(const void* owner, Callback callback) {
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback), true}));
  }
  void Remove(const void* owner) {
    std::erase_if(listeners_, [owner](const std::shared_ptr<Listener>& l) {
      if (l->owner != owner) return false;
      l->live = false;
      return true;
    });
  }
  void Send(Args... args) const {
    // Listeners may add or remove listeners while they are called.
    const std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
    for (const auto& l : snapshot)
      if (l->live) l->callback(args...);
  }
  std::size_t ListenerCount() const { return listeners_.size(); }

 private:
  struct Listener {
    const void* owner;
    Callback callback;
    bool live;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace kits::fp
