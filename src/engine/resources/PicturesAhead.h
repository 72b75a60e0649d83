// Decodes a scene's pictures on threads of their own while the main thread is busy with
// something else (opening the window, which is mostly waiting for the X server); handed over
// to the world's resources afterwards, they are there decoded when the scene is built. A few
// threads share the list, so the decoding takes a fraction of its time on one core.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

class PicturesAhead {
 public:
  // Starts decoding `paths` (resource paths, as loadTexture takes them) found in `roots`.
  PicturesAhead(std::vector<std::filesystem::path> roots, std::vector<std::string> paths);
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // Decodes on the calling thread what no thread has taken yet, waits for the rest and gives
  // every picture decoded to `into`, kept across scenes as loadTexture keeps them. A picture
  // that could not be decoded logged its error.
  void handOver(Resources& into);

 private:
  void decodeRemaining(Resources& finder);
  void join();

  const std::vector<std::string> paths_;
  std::vector<std::shared_ptr<const Texture>> pictures_;  // by path; null: not decoded
  std::atomic<std::size_t> next_{0};                      // the next path a thread takes
  std::vector<Resources> finders_;  // one per thread, and one for the caller of handOver
  std::vector<std::thread> workers_;
};

}  // namespace engine
