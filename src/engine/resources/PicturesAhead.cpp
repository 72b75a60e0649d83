// The decoding threads, each taking the next path in turn, and the hand-over in the list's
// order, so the pictures keep their places among the most recently loaded.
#include "engine/resources/PicturesAhead.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Enough to spread the menu's pictures over the cores a small laptop has, and no more.
constexpr unsigned kMostThreads = 4;

}  // namespace

PicturesAhead::PicturesAhead(std::vector<std::filesystem::path> roots,
                             std::vector<std::string> paths)
    : paths_(std::move(paths)), pictures_(paths_.size()) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const auto threads = static_cast<std::size_t>(
      std::min({kMostThreads, cores, static_cast<unsigned>(paths_.size())}));
  finders_.resize(threads + 1);  // the last for the thread that comes for the pictures
  for (Resources& finder : finders_) finder.setRoots(roots);
  for (std::size_t t = 0; t < threads; ++t) {
    workers_.emplace_back([this, &finder = finders_[t]] { decodeRemaining(finder); });
  }
}

void PicturesAhead::decodeRemaining(Resources& finder) {
  for (std::size_t i = next_++; i < paths_.size(); i = next_++) {
    pictures_[i] = finder.loadTexture(paths_[i], Resources::Keep::WhileHeld);
  }
}

PicturesAhead::~PicturesAhead() { join(); }

void PicturesAhead::join() {
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
}

void PicturesAhead::handOver(Resources& into) {
  decodeRemaining(finders_.back());  // rather than wait for the threads to take them
  join();
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    if (pictures_[i]) into.adopt(paths_[i], std::move(pictures_[i]));
  }
}

}  // namespace engine
