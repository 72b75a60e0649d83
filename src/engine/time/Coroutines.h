// Runs the coroutines started by behaviours. Each belongs to its behaviour: it is dropped,
// never resumed, once that behaviour is destroyed or its object deactivated.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Coroutine.h"

namespace engine {

class Behaviour;
class World;

class Coroutines {
 public:
  explicit Coroutines(World& world) : world_(world) {}
  ~Coroutines();
  Coroutines(const Coroutines&) = delete;
  Coroutines& operator=(const Coroutines&) = delete;

  // Runs the coroutine up to its first wait; returns an id for stop() (0 if it finished).
  std::uint64_t start(Behaviour& owner, Coroutine coroutine);
  void stop(std::uint64_t id);
  void cancelOwner(const Behaviour& owner);
  std::size_t runningCount(const Behaviour& owner) const;

  // The per-frame passes: after updates, and at the end of the frame.
  void runFramePass();
  void runEndOfFramePass();
  // Game seconds from `now` until a coroutine is due: 0 when one waits for a frame,
  // infinity when none waits at all.
  double secondsToNextResume(double now) const;

 private:
  struct Entry {
    std::uint64_t id;
    Handle<Behaviour> owner;
    const Behaviour* ownerKey;
    Coroutine::Handle frame;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    std::uint64_t suspendedFrame = 0;
    bool running = false;
    bool cancelled = false;
  };
  void resume(std::size_t index);
  void sweep();

  World& world_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  bool inPass_ = false;
};

}  // namespace engine
