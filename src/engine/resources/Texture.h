// Decoded picture pixels, shared by sprites and drawn by backends (which may keep a texture
// per image, keyed by `id`). Loading lives with the resources; this is plain data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
  std::string path;                // where it came from, for messages
  std::uint64_t id = 0;            // unique per loaded image in this process
};

}  // namespace engine
