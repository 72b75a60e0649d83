// Test helper: a photo for the tests that add the player's own photos, a PNG of one opaque
// colour (the import decodes, crops and scales it like any photo, and there is no camera
// picture to ship with the tests).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/PictureCodec.h"

namespace game_test {

// Writes a pWidth x pHeight photo to pFile.
inline void writePlainPhoto(const std::filesystem::path& pFile, int pWidth = 300,
                            int pHeight = 400) {
  engine::Texture picture;
  picture.width = pWidth;
  picture.height = pHeight;
  for (int i = 0; i < pWidth * pHeight; ++i)
    picture.rgba.insert(picture.rgba.end(), {230, 140, 60, 255});
  std::string error;
  ASSERT_TRUE(engine::writePicture(picture, pFile, engine::PictureFormat::Png, error)) << error;
}

}  // namespace game_test
