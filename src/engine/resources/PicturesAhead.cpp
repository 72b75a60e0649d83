// The decoding thread and the hand-over.
#include "engine/resources/PicturesAhead.h"

#include <utility>

namespace engine {

PicturesAhead::PicturesAhead(std::vector<std::filesystem::path> roots,
                             std::vector<std::string> paths) {
  decoded_.setRoots(std::move(roots));
  worker_ = std::thread([this, paths = std::move(paths)] {
    for (const std::string& path : paths) decoded_.loadTexture(path);
  });
}

PicturesAhead::~PicturesAhead() {
  if (worker_.joinable()) worker_.join();
}

void PicturesAhead::handOver(Resources& into) {
  if (worker_.joinable()) worker_.join();
  into.adoptKept(decoded_);
}

}  // namespace engine
