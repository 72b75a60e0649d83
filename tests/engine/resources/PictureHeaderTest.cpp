// Reading a picture's stated size and completeness without decoding: whole PNG and JPEG
// files, the same files cut short, forged headers and bytes that are no picture.
#include "engine/resources/PictureHeader.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/support/ForgedPng.h"

namespace engine {
namespace {

// A 40 x 30 picture with some detail, so a JPEG of it has a real scan.
std::string encodedPicture(PictureFormat format) {
  Texture t;
  t.width = 40;
  t.height = 30;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      t.rgba.insert(t.rgba.end(), {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8),
                                   static_cast<std::uint8_t>((x * y) % 255), 255});
    }
  }
  return encodePicture(t, format).value_or("");
}

TEST(PictureHeader, StatesSizeAndCompletenessOfWholeCutAndForgedFiles) {
  const std::string png = encodedPicture(PictureFormat::Png);
  const std::string jpeg = encodedPicture(PictureFormat::Jpeg);
  ASSERT_FALSE(png.empty() || jpeg.empty());
  struct Case {
    const char* what;
    std::string bytes;
    PictureFormat format;
    long long width, height;
    bool complete;
  };
  const Case cases[] = {
      {"whole PNG", png, PictureFormat::Png, 40, 30, true},
      {"PNG cut in half", png.substr(0, png.size() / 2), PictureFormat::Png, 40, 30, false},
      {"PNG without its last byte", png.substr(0, png.size() - 1), PictureFormat::Png, 40, 30,
       false},
      {"whole JPEG", jpeg, PictureFormat::Jpeg, 40, 30, true},
      {"JPEG cut in half", jpeg.substr(0, jpeg.size() / 2), PictureFormat::Jpeg, 40, 30, false},
      {"JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2), PictureFormat::Jpeg, 40, 30,
       false},
      {"forged PNG", test::forgedPng(), PictureFormat::Png, 60000, 60000, true},
      {"PNG signature alone", png.substr(0, 8), PictureFormat::Png, 0, 0, false},
      {"JPEG start alone", jpeg.substr(0, 3), PictureFormat::Jpeg, 0, 0, false},
      {"text", "shopping list", PictureFormat::Unknown, 0, 0, false},
      {"nothing", "", PictureFormat::Unknown, 0, 0, false},
  };
  for (const Case& c : cases) {
    const PictureHeader header = readPictureHeader(c.bytes);
    EXPECT_EQ(header.format, c.format) << c.what;
    EXPECT_EQ(header.width, c.width) << c.what;
    EXPECT_EQ(header.height, c.height) << c.what;
    EXPECT_EQ(header.complete, c.complete) << c.what;
  }
  EXPECT_EQ(test::forgedPng().size(), 95u);
}

}  // namespace
}  // namespace engine
