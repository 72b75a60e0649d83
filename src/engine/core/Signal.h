// A signal: a list of listeners, as a button's click or a drop-down's change notification holds.
// Listeners bound to an object through add(target, member) are skipped once the object is
// gone; invoke works on a copy, so a listener may add or remove listeners safely.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  int add(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  // Calls target->fn(args...) while the target lives.
  template <class T>
  int add(T* target, void (T::*fn)(Args...)) {
    Handle<T> handle(target);
    return add([handle, fn](Args... args) {
      if (T* t = handle.get()) (t->*fn)(args...);
    });
  }
  void remove(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void clear() { listeners_.clear(); }
  std::size_t size() const { return listeners_.size(); }

  void invoke(Args... args) const {
    const auto copy = listeners_;
    for (const auto& l : copy) {
      if (l.second) l.second(args...);
    }
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
