// Own photos into puzzle pictures: the EXIF orientation read from real JPEG bytes and
// applied, the centred 3:4 crop with averaging, and the refusals of files that are not
// pictures, are damaged or too small.
#include "game/pack/PackPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/resources/PictureCodec.h"
#include "engine/support/TempDir.h"

namespace Assets::Scripts::AView {
namespace {

namespace fs = std::filesystem;

// A picture whose left half is red and right half blue.
engine::Texture halves(int w, int h) {
  engine::Texture img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = x < w / 2 ? 255 : 0;
      p[2] = x < w / 2 ? 0 : 255;
      p[3] = 255;
    }
  }
  return img;
}

const std::uint8_t* at(const engine::Texture& img, int x, int y) {
  return &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
}

std::string readAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// An Exif block (APP1) holding one orientation entry, in either byte order.
std::string exifSegment(int orientation, bool bigEndian) {
  auto u16 = [&](int v) {
    return bigEndian ? std::string{char(v >> 8), char(v & 0xFF)}
                     : std::string{char(v & 0xFF), char(v >> 8)};
  };
  auto u32 = [&](int v) { return bigEndian ? u16(0) + u16(v) : u16(v) + u16(0); };
  std::string tiff = std::string(bigEndian ? "MM" : "II") + u16(42) + u32(8);
  tiff += u16(2);                                  // two entries
  tiff += u16(0x010F) + u16(2) + u32(4) + u32(0);  // Make, not ours to read
  tiff += u16(0x0112) + u16(3) + u32(1) + u16(orientation) + u16(0);
  tiff += u32(0);
  const std::string body = std::string("Exif\0\0", 6) + tiff;
  const int length = static_cast<int>(body.size()) + 2;
  return std::string{'\xFF', '\xE1', char(length >> 8), char(length & 0xFF)} + body;
}

void writeImage(const engine::Texture& img, const fs::path& file, bool jpeg) {
  std::string error;
  ASSERT_TRUE(engine::writePicture(
      img, file, jpeg ? engine::PictureFormat::Jpeg : engine::PictureFormat::Png, error, 95))
      << error;
}

TEST(PackPicture, ReadsTheOrientationOfEitherByteOrderAndIgnoresJunk) {
  const std::string soi = "\xFF\xD8";
  EXPECT_EQ(PackPicture::exifOrientation(soi + exifSegment(6, false) + "\xFF\xDA"), 6);
  EXPECT_EQ(PackPicture::exifOrientation(soi + exifSegment(8, true) + "\xFF\xDA"), 8);
  EXPECT_EQ(PackPicture::exifOrientation(soi + exifSegment(9, true)), 1) << "out of range";
  EXPECT_EQ(PackPicture::exifOrientation("\x89PNG"), 1);
  EXPECT_EQ(PackPicture::exifOrientation(""), 1);
  std::string cut = soi + exifSegment(6, false);
  cut.resize(cut.size() - 10);  // a length that runs past the end
  EXPECT_EQ(PackPicture::exifOrientation(cut), 1);
}

TEST(PackPicture, OrientationsTurnThePictureUpright) {
  // 2 x 1 source: red then blue. Rotating a quarter turn clockwise (6) puts red on top.
  const engine::Texture src = halves(2, 1);
  struct Case {
    int orientation, width;
    bool redFirst;  // is the first pixel (top-left) red?
  };
  const Case cases[] = {{1, 2, true}, {2, 2, false}, {3, 2, false}, {4, 2, true},
                        {5, 1, true}, {6, 1, true},  {7, 1, false}, {8, 1, false}};
  for (const Case& c : cases) {
    const engine::Texture out = PackPicture::orient(src, c.orientation);
    EXPECT_EQ(out.width, c.width) << c.orientation;
    EXPECT_EQ(at(out, 0, 0)[0] == 255, c.redFirst) << c.orientation;
  }
}

TEST(PackPicture, CropsTheCentreAndAveragesWhatItShrinks) {
  // 800 x 600 landscape: the centred 3:4 crop is 450 x 600, half red and half blue.
  const engine::Texture out = PackPicture::cropAndScale(halves(800, 600), 30, 40);
  EXPECT_EQ(out.width, 30);
  EXPECT_EQ(out.height, 40);
  EXPECT_EQ(at(out, 0, 0)[0], 255);
  EXPECT_EQ(at(out, 29, 39)[2], 255);
  // the middle column straddles the seam: a mix, not one side's colour
  const engine::Texture odd = PackPicture::cropAndScale(halves(6, 8), 3, 4);
  EXPECT_GT(at(odd, 1, 0)[0], 60);
  EXPECT_GT(at(odd, 1, 0)[2], 60);
}

TEST(PackPicture, APhoneJpegComesOutUprightAtPuzzleSize) {
  engine::test::TempDir dir;
  // taken sideways: stored 640 x 480 with "rotate a quarter turn clockwise"
  writeImage(halves(640, 480), dir.path() / "plain.jpg", true);
  std::string bytes = readAll(dir.path() / "plain.jpg");
  bytes.insert(2, exifSegment(6, true));
  std::ofstream(dir.path() / "phone.jpg", std::ios::binary) << bytes;

  const PackPicture::Prepared p = PackPicture::prepare(dir.path() / "phone.jpg");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.picture.width, PackPicture::kWidth);
  ASSERT_EQ(p.picture.height, PackPicture::kHeight);
  EXPECT_GT(at(p.picture, 240, 100)[0], 200) << "the left half became the top";
  EXPECT_GT(at(p.picture, 240, 540)[2], 200);
  EXPECT_EQ(p.thumb.width, PackPicture::kThumbWidth);
  EXPECT_EQ(p.thumb.height, PackPicture::kThumbHeight);

  // saved and read back as a JPEG of the same size
  std::string error;
  ASSERT_TRUE(PackPicture::saveJpeg(p.picture, dir.path() / "out.jpg", error)) << error;
  const PackPicture::Prepared again = PackPicture::prepare(dir.path() / "out.jpg");
  EXPECT_EQ(again.error, "");
  EXPECT_FALSE(fs::exists(dir.path() / "out.jpg.part"));
}

TEST(PackPicture, RefusesWhatIsNoUsablePicture) {
  engine::test::TempDir dir;
  std::ofstream(dir.path() / "notes.jpg") << "shopping list";
  writeImage(halves(640, 480), dir.path() / "whole.png", false);
  std::string damaged = readAll(dir.path() / "whole.png");
  damaged.resize(60);
  std::ofstream(dir.path() / "damaged.png", std::ios::binary) << damaged;
  writeImage(halves(200, 400), dir.path() / "small.png", false);
  // a header that claims 100000 x 100000 pixels is refused before any decoding
  std::string huge = readAll(dir.path() / "whole.png");
  for (int i = 0; i < 2; ++i) huge.replace(16 + 4 * i, 4, std::string("\x00\x01\x86\xA0", 4));
  std::ofstream(dir.path() / "huge.png", std::ios::binary) << huge;
  std::filesystem::create_directory(dir.path() / "holiday.jpg");
  // a file larger than any photo is refused by its size, before it is read (sparse: no disk used)
  std::ofstream(dir.path() / "film.jpg") << "";
  std::filesystem::resize_file(dir.path() / "film.jpg", PackPicture::kMaxFileBytes + 1);
  struct Case {
    const char* file;
    const char* says;
  };
  const Case cases[] = {{"missing.jpg", "cannot be read"},
                        {"notes.jpg", "is not a JPEG or PNG picture"},
                        {"damaged.png", "is damaged"},
                        {"small.png", "is too small (200 x 400)"},
                        {"huge.png", "is too large (100000 x 100000)"},
                        {"holiday.jpg", "is a folder, not a picture"},
                        {"film.jpg", "is too large (more than 256 MB)"}};
  for (const Case& c : cases) {
    const std::string error = PackPicture::prepare(dir.path() / c.file).error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
  }
  EXPECT_EQ(PackPicture::prepare(dir.path() / "whole.png").error, "");
  writeImage(halves(640, 480), dir.path() / "whole.jpg", true);
  std::string half = readAll(dir.path() / "whole.jpg");
  half.resize(half.size() / 2);
  std::ofstream(dir.path() / "half.jpg", std::ios::binary) << half;
  EXPECT_EQ(PackPicture::prepare(dir.path() / "whole.jpg").error, "");
  const std::string error = PackPicture::prepare(dir.path() / "half.jpg").error;
  EXPECT_NE(error.find("is damaged: the file is cut short"), std::string::npos)
      << "a truncated JPEG once became a level with a grey lower half: " << error;
}

}  // namespace
}  // namespace Assets::Scripts::AView
