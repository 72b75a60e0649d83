// PNG chunks and JPEG segments walked without decoding any pixels.
#include "engine/resources/PictureHeader.h"

#include <cstdint>

namespace engine {
namespace {

std::uint32_t bigEndian(std::string_view b, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = 0; i < size; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

std::uint8_t byteAt(std::string_view b, std::size_t at) { return static_cast<std::uint8_t>(b[at]); }

PictureHeader readPng(std::string_view b) {
  PictureHeader header{PictureFormat::Png};
  if (b.size() >= 24 && b.substr(12, 4) == "IHDR") {
    header.width = bigEndian(b, 16, 4);
    header.height = bigEndian(b, 20, 4);
  }
  // Each chunk: length, type, data, CRC.
  for (std::size_t at = 8; at + 12 <= b.size();) {
    const std::size_t next = at + 12 + bigEndian(b, at, 4);
    if (next > b.size()) break;
    if (b.substr(at + 4, 4) == "IEND") {
      header.complete = true;
      break;
    }
    at = next;
  }
  return header;
}

// The index just past the entropy-coded data that starts at `at`: the next marker other than
// a stuffed zero byte or a restart marker; b.size() when the bytes end first.
std::size_t skipScan(std::string_view b, std::size_t at) {
  for (; at + 1 < b.size(); ++at) {
    if (byteAt(b, at) != 0xFF) continue;
    const std::uint8_t next = byteAt(b, at + 1);
    if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
  }
  return b.size();
}

PictureHeader readJpeg(std::string_view b) {
  PictureHeader header{PictureFormat::Jpeg};
  std::size_t at = 2;
  while (at + 2 <= b.size() && byteAt(b, at) == 0xFF) {
    const std::uint8_t marker = byteAt(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9) {
      header.complete = true;
      break;
    }
    if (at + 4 > b.size()) break;
    const std::uint32_t length = bigEndian(b, at + 2, 2);
    if (length < 2 || at + 2 + length > b.size()) break;
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && length >= 7 && header.width == 0) {
      header.height = bigEndian(b, at + 5, 2);
      header.width = bigEndian(b, at + 7, 2);
    }
    at += 2 + length;
    if (marker == 0xDA) at = skipScan(b, at);
  }
  return header;
}

}  // namespace

PictureHeader readPictureHeader(std::string_view bytes) {
  switch (pictureFormatOf(bytes)) {
    case PictureFormat::Png:
      return readPng(bytes);
    case PictureFormat::Jpeg:
      return readJpeg(bytes);
    default:
      return {};
  }
}

}  // namespace engine
