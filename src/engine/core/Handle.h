// Checked references. Every scene object and component carries a life token; a Handle keeps
// a weak reference to it and yields null once its target has been destroyed, so delayed
// actions, tweens and event bindings never touch freed memory.
#pragma once

#include <memory>

namespace engine {

class Tracked {
 public:
  Tracked() : token_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  const std::shared_ptr<char>& lifeToken() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : ptr_(target) {  // NOLINT(google-explicit-constructor): a checked T*
    if (target) token_ = target->lifeToken();
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // True when the handle once pointed at something that is gone now.
  bool expired() const { return ptr_ != nullptr && token_.expired(); }
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
