// Pictures to and from bytes: JPEG and PNG decoded into RGBA textures, textures encoded as PNG
// or JPEG. The engine's one codec (stb_image and stb_image_write, compiled in) needs no platform
// library, so every backend, the headless runs and a browser build see the same pixels.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Texture.h"

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg };

// The format by the file's signature (not by its name).
PictureFormat pictureFormatOf(std::string_view bytes);

// The whole picture as RGBA, rows top to bottom (id and path left for the caller); null with
// `error` set when the bytes are not a picture this codec reads or are damaged.
std::shared_ptr<Texture> decodePicture(std::string_view bytes, std::string& error);

// The texture's pixels as a PNG or JPEG file image (alpha is dropped in a JPEG; quality 1..100).
// Null for an empty or inconsistent texture or an unknown format.
std::optional<std::string> encodePicture(const Texture& texture, PictureFormat format,
                                         int jpegQuality = 90);

// Encodes and writes next to `file`, then renames over it: readers see the old file or the
// whole new one. False with `error` set.
bool writePicture(const Texture& texture, const std::filesystem::path& file, PictureFormat format,
                  std::string& error, int jpegQuality = 90);

}  // namespace engine
