// The picture codec on stb_image / stb_image_write, compiled into this file only.
#include "engine/resources/PictureCodec.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// Converts between encoded picture bytes and RGBA textures, and writes encoded pictures to disk.
// Decoding checks the signature first, then copies stb_image's buffer into a Texture; encoding
// gathers the encoder's output in a string through appendBytes. writePicture encodes before it
// touches the disk, so a picture that cannot be encoded leaves no file behind.
void appendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

// The encoders read width * height * 4 bytes through a raw pointer, so a shorter buffer would be
// read past its end. A 2 x 2 texture needs exactly 16 bytes. The sides are widened before
// multiplying so that the product is not computed in int.
bool consistent(const Texture& t) {
  return t.width > 0 && t.height > 0 &&
         t.rgba.size() ==
             static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
}

}  // namespace

PictureFormat pictureFormatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return PictureFormat::Png;
  if (bytes.starts_with("\xff\xd8\xff")) return PictureFormat::Jpeg;
  return PictureFormat::Unknown;
}

std::shared_ptr<Texture> decodePicture(std::string_view bytes, std::string& error) {
  if (pictureFormatOf(bytes) == PictureFormat::Unknown) {
    error = "not a PNG or JPEG picture";
    return nullptr;
  }
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "file too large";
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes the output RGBA whatever the source holds; `channels` receives the
  // source's own count.
  stbi_uc* pixels =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  texture->rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return texture;
}

std::optional<std::string> encodePicture(const Texture& texture, PictureFormat format,
                                         int jpegQuality) {
  if (!consistent(texture)) return std::nullopt;
  std::string out;
  // Stays 0 for an unknown format, which then ends as a failure below.
  int written = 0;
  if (format == PictureFormat::Png) {
    written = stbi_write_png_to_func(appendBytes, &out, texture.width, texture.height, 4,
                                     texture.rgba.data(), texture.width * 4);
  } else if (format == PictureFormat::Jpeg) {
    written = stbi_write_jpg_to_func(appendBytes, &out, texture.width, texture.height, 4,
                                     texture.rgba.data(), std::clamp(jpegQuality, 1, 100));
  }
  if (written == 0) return std::nullopt;
  return out;
}

bool writePicture(const Texture& texture, const std::filesystem::path& file, PictureFormat format,
                  std::string& error, int jpegQuality) {
  const std::optional<std::string> bytes = encodePicture(texture, format, jpegQuality);
  if (!bytes) {
    error = "cannot encode the picture for '" + file.string() + "'";
    return false;
  }
  std::filesystem::path temp = file;
  temp += ".part";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the last buffered bytes, so the check that follows also catches a write that
    // fails only then, as well as a failed open.
    out.close();
    if (!out) {
      error = "cannot write '" + file.string() + "'";
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // The message is built before the remove call, which overwrites `ec`.
    error = "cannot write '" + file.string() + "': " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
