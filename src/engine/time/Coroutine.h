// C++20 coroutines for game code: `co_await WaitForSeconds{2}`, `co_await NextFrame{}`,
// `co_await EndOfFrame{}`. A Coroutine does nothing until a behaviour starts it
// (Behaviour::startCoroutine); it then runs to its first wait at once. Write them as
// functions taking their inputs by value: a lambda's captures live in the lambda, not in
// the coroutine, and are gone once a temporary lambda is.
#pragma once

#include <coroutine>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

class Coroutine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float seconds = 0.0f;

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame over to the runner.
  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = kind;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game (scaled) time; always at least until the next frame.
struct WaitForSeconds {
  float seconds = 0.0f;
  detail::WaitAwaiter operator co_await() const { return {WaitKind::Seconds, seconds}; }
};
// Resumes in the next frame's coroutine pass (after updates).
struct NextFrame {
  detail::WaitAwaiter operator co_await() const { return {WaitKind::NextFrame, 0.0f}; }
};
// Resumes at the end of this frame, after the GUI pass, before destroys and scene loads.
struct EndOfFrame {
  detail::WaitAwaiter operator co_await() const { return {WaitKind::EndOfFrame, 0.0f}; }
};

}  // namespace engine
