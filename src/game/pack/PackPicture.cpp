// Photo decoding, EXIF orientation, crop, scale and JPEG writing for own puzzles.
#include "game/pack/PackPicture.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/resources/PictureCodec.h"
#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"
#include "library/log/CFileUtil.h"

namespace Assets::Scripts::AView {

namespace {

// Turns the bytes of a photo into two small pictures of fixed size. prepare refuses a file in
// steps, from its kind and size through its header to the decoded pixels, so that the costly work
// comes last. What passes is turned by the orientation found in the raw bytes, then cropped and
// averaged down to the puzzle picture, from which the thumbnail is made. The methods share no
// state, and the readers of the metadata answer 1, which means leave as it is, for anything they
// cannot follow.
constexpr int kJpegQuality = 90;

// Puts the most significant byte first into v, reading from the far end when the file is
// little-endian: the bytes 01 12 give 0x0112 big-endian and 0x1201 little-endian. There is no
// bounds check here, so a caller must know that at + size lies within b, and size may be at most
// 4.
std::uint32_t readUnsigned(std::string_view b, std::size_t at, int size, bool bigEndian) {
  std::uint32_t v = 0;
  for (int i = 0; i < size; ++i) {
    const auto byte = static_cast<std::uint8_t>(b[at + (bigEndian ? i : size - 1 - i)]);
    v = (v << 8) | byte;
  }
  return v;
}

// The orientation tag of the TIFF structure inside an Exif block.
int orientationInTiff(std::string_view tiff) {
  // The fixed header takes 8 bytes: the byte order mark, the number 42 and the offset of the first
  // directory. This check also keeps the size() - 2 below from wrapping around.
  if (tiff.size() < 8) return 1;
  const bool big = tiff.substr(0, 2) == "MM";
  if (!big && tiff.substr(0, 2) != "II") return 1;
  if (readUnsigned(tiff, 2, 2, big) != 42) return 1;
  const std::uint32_t ifd = readUnsigned(tiff, 4, 4, big);
  // Leaves room for the two bytes of the entry count, which are read next.
  if (ifd > tiff.size() - 2) return 1;
  const std::uint32_t count = readUnsigned(tiff, ifd, 2, big);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = ifd + 2 + static_cast<std::size_t>(i) * 12;
    // The count comes from the file and may promise more entries than there are bytes, so each
    // 12-byte entry is checked before it is read.
    if (entry + 12 > tiff.size()) return 1;
    if (readUnsigned(tiff, entry, 2, big) != 0x0112) continue;
    const std::uint32_t value = readUnsigned(tiff, entry + 8, 2, big);  // a SHORT, left-aligned
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

}  // namespace

int PackPicture::exifOrientation(std::string_view b) {
  if (b.size() < 4 || static_cast<std::uint8_t>(b[0]) != 0xFF ||
      static_cast<std::uint8_t>(b[1]) != 0xD8)
    return 1;
  std::size_t at = 2;
  // Each step needs the two marker bytes and the two length bytes. The length counts itself but
  // not the marker: a segment at 2 with length 16 has its 14 bytes of body at 6, and the next
  // marker is at 20.
  while (at + 4 <= b.size() && static_cast<std::uint8_t>(b[at]) == 0xFF) {
    const auto marker = static_cast<std::uint8_t>(b[at + 1]);
    if (marker == 0xDA || marker == 0xD9) break;  // the image data starts: no more metadata
    const std::uint32_t length = readUnsigned(b, at + 2, 2, true);
    // A length below 2 could not even count itself, and length - 2 would wrap around.
    if (length < 2 || at + 2 + length > b.size()) break;
    const std::string_view body = b.substr(at + 4, length - 2);
    // The literal's length is given because it holds zero bytes, where a plain string would end.
    // Offsets in the TIFF structure count from behind these six bytes, so they are cut off before
    // it is read.
    if (marker == 0xE1 && body.size() > 6 && body.substr(0, 6) == std::string_view("Exif\0\0", 6))
      return orientationInTiff(body.substr(6));
    at += 2 + length;
  }
  return 1;
}

engine::Texture PackPicture::orient(const engine::Texture& src, int o) {
  if (o < 2 || o > 8) return src;
  const int w = src.width, h = src.height;
  // Orientations 5 to 8 exchange rows and columns, so the output's width is the source's height.
  const bool swap = o >= 5;
  engine::Texture out;
  out.width = swap ? h : w;
  out.height = swap ? w : h;
  out.path = src.path;
  out.rgba.resize(src.rgba.size());
  // Goes over the output and looks up the source pixel for each place, so none is left unset. With
  // orientation 6 and a 4 x 3 source the output is 3 x 4, and its corner (0, 0) takes the source's
  // (0, 2), the bottom left.
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sx = x, sy = y;
      switch (o) {
        case 2:
          sx = w - 1 - x;
          break;
        case 3:
          sx = w - 1 - x;
          sy = h - 1 - y;
          break;
        case 4:
          sy = h - 1 - y;
          break;
        case 5:
          sx = y;
          sy = x;
          break;
        case 6:
          sx = y;
          sy = h - 1 - x;
          break;
        case 7:
          sx = w - 1 - y;
          sy = h - 1 - x;
          break;
        default:
          sx = w - 1 - y;
          sy = x;
          break;  // 8
      }
      std::copy_n(&src.rgba[(static_cast<std::size_t>(sy) * w + sx) * 4], 4,
                  &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4]);
    }
  }
  return out;
}

engine::Texture PackPicture::cropAndScale(const engine::Texture& src, int width, int height) {
  // The largest centred region of the target's shape.
  long cw = src.width, ch = src.height;
  // Compares the two shapes by cross-multiplying, without fractions. For 4000 x 3000 to 480 x 640,
  // 2560000 > 1440000, so the width is cut to 3000 * 480 / 640 = 2250 and left becomes 875.
  if (cw * height > ch * width)
    cw = ch * width / height;
  else
    ch = cw * height / width;
  const long left = (src.width - cw) / 2, top = (src.height - ch) / 2;
  engine::Texture out;
  out.width = width;
  out.height = height;
  out.path = src.path;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const long y0 = top + y * ch / height;
    // Neighbouring rows share their bounds, so shrinking skips no source row. When enlarging, the
    // bounds can coincide, and the max keeps one row so that n is never 0: from 320 rows to 640,
    // output rows 0 and 1 both read source row 0.
    const long y1 = std::max(y0 + 1, top + (y + 1) * ch / height);
    for (int x = 0; x < width; ++x) {
      const long x0 = left + x * cw / width;
      const long x1 = std::max(x0 + 1, left + (x + 1) * cw / width);
      unsigned long sum[4] = {0, 0, 0, 0};
      for (long sy = y0; sy < y1; ++sy) {
        const std::uint8_t* p = &src.rgba[(static_cast<std::size_t>(sy) * src.width + x0) * 4];
        for (long sx = x0; sx < x1; ++sx, p += 4) {
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      const unsigned long n = static_cast<unsigned long>((y1 - y0) * (x1 - x0));
      std::uint8_t* q = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // Adding n / 2 rounds to the nearest value instead of down: a sum of 7 over 4 pixels gives
      // 2, not 1.
      for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
    }
  }
  return out;
}

PackPicture::Prepared PackPicture::prepare(const std::filesystem::path& file) {
  Prepared out;
  const std::string name = '\'' + file.string() + '\'';
  std::error_code ec;
  // a folder, a pipe or a device is never read: reading a pipe could wait for ever
  if (std::filesystem::is_directory(file, ec)) {
    out.error = name + " is a folder, not a picture";
    return out;
  }
  if (!std::filesystem::is_regular_file(file, ec)) {
    out.error = name + " cannot be read";
    return out;
  }
  // When the size cannot be found, file_size returns the largest value of its type, so such a file
  // is refused here too.
  if (std::filesystem::file_size(file, ec) > kMaxFileBytes) {
    out.error = name + " is too large (more than " + std::to_string(kMaxFileBytes >> 20) + " MB)";
    return out;
  }
  const std::optional<std::string> bytes = CUtility::CFileUtil::readAll(file.string());
  if (!bytes) {
    out.error = name + " cannot be read";
    return out;
  }
  const engine::PictureHeader header = engine::readPictureHeader(*bytes);
  if (header.format == engine::PictureFormat::Unknown) {
    out.error = name + " is not a JPEG or PNG picture";
    return out;
  }
  // The limit is on the area, not on a side: 20000 x 10000 passes, 17000 x 17000 does not.
  if (header.width * header.height > kMaxPixels) {
    out.error = name + " is too large (" + std::to_string(header.width) + " x " +
                std::to_string(header.height) + ")";
    return out;
  }
  if (!header.complete) {
    out.error = name + " is damaged: the file is cut short";
    return out;
  }
  const std::shared_ptr<engine::Texture> decoded = engine::Resources::decodeFile(file, kMaxPixels);
  if (!decoded) {
    out.error = name + " is damaged and cannot be decoded";
    return out;
  }
  // Turning comes before the size check and the crop because 3:4 is meant for the upright picture.
  // A photo stored as 640 x 480 with orientation 6 becomes 480 x 640 and keeps its whole width;
  // unturned, the crop would be only 360 wide.
  const engine::Texture upright = orient(*decoded, exifOrientation(*bytes));
  // The width the 3:4 crop will have, so a wide but low picture fails as well: 1000 x 300 leaves
  // 225, below 240.
  const long cropWidth = std::min<long>(upright.width, upright.height * 3L / 4);
  if (cropWidth < kMinCropWidth) {
    out.error = name + " is too small (" + std::to_string(upright.width) + " x " +
                std::to_string(upright.height) + "); it needs at least " +
                std::to_string(kMinCropWidth) + " x " + std::to_string(kMinCropWidth * 4 / 3) +
                " pixels";
    return out;
  }
  out.picture = cropAndScale(upright, kWidth, kHeight);
  // Made from the finished picture, which already has the same shape, so nothing more is cropped
  // and each thumbnail pixel averages 5 x 5 pixels.
  out.thumb = cropAndScale(out.picture, kThumbWidth, kThumbHeight);
  return out;
}

bool PackPicture::saveJpeg(const engine::Texture& image, const std::filesystem::path& file,
                           std::string& error) {
  return engine::writePicture(image, file, engine::PictureFormat::Jpeg, error, kJpegQuality);
}

}  // namespace Assets::Scripts::AView
