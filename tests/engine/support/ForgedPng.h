// Test helper: a small, well-formed PNG (chunk CRCs right) whose header claims any size, as
// a hostile file would: 95 bytes that say 60000 x 60000 by default.
#pragma once

#include <cstdint>
#include <string>

namespace engine::test {

inline std::uint32_t pngCrc(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

inline std::string bigEndian32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
  return bigEndian32(static_cast<std::uint32_t>(data.size())) + type + data +
         bigEndian32(pngCrc(type + data));
}

inline std::string forgedPng(std::uint32_t width = 60000, std::uint32_t height = 60000) {
  const std::string ihdr =
      bigEndian32(width) + bigEndian32(height) + std::string("\x08\x06\0\0\0", 5);
  const std::string idat(
      "\x78\x9c\x63\x60\x00\x02\x00\x00\x05\x00\x01\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00\x00\x00\x00",
      38);
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) +
         pngChunk("IEND", "");
}

}  // namespace engine::test
