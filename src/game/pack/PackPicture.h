// Turns a player's photo into a puzzle picture: decoded (JPEG, PNG), turned upright by its
// EXIF orientation, centre-cropped to 3:4 and scaled to 480 x 640, with a 96 x 128 thumbnail.
// Used by PackCatalogue; every failure is a message, never an exception.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/resources/Texture.h"

namespace Assets::Scripts::AView {

class PackPicture {
 public:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 640;
  static constexpr int kThumbWidth = 96;
  static constexpr int kThumbHeight = 128;
  // The 3:4 crop must be at least this large, or the puzzle would be a blur.
  static constexpr int kMinCropWidth = 240;
  // Larger pictures are refused before decoding (about a gigabyte of pixels at this size).
  static constexpr long long kMaxPixels = 16000LL * 16000LL;
  // Larger files are refused before they are read (a film dropped by mistake, say).
  static constexpr std::uintmax_t kMaxFileBytes = 256ULL << 20;

  struct Prepared {
    engine::Texture picture;  // kWidth x kHeight
    engine::Texture thumb;    // kThumbWidth x kThumbHeight
    std::string error;        // empty when both are good
  };

  // The EXIF orientation (1 to 8) in a JPEG file's bytes; 1 when there is none or it is
  // malformed.
  static int exifOrientation(std::string_view pBytes);
  // The picture as it should be seen for an EXIF orientation (anything but 2 to 8: as is).
  static engine::Texture orient(const engine::Texture& pImage, int pOrientation);
  // The centred 3:4 crop scaled to pWidth x pHeight, each output pixel the average of the
  // source pixels it covers.
  static engine::Texture cropAndScale(const engine::Texture& pImage, int pWidth, int pHeight);
  static Prepared prepare(const std::filesystem::path& pFile);
  // Writes a JPEG through a temporary file renamed into place; false with pError set.
  static bool saveJpeg(const engine::Texture& pImage, const std::filesystem::path& pFile,
                       std::string& pError);
};

}  // namespace Assets::Scripts::AView
