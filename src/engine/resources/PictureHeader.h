// What a PNG or JPEG file says about itself before anything is decoded: its format, the size
// its header states and whether its bytes run on to the format's end marker. Pictures are
// checked with it before decoding, so a forged header that claims a giant size costs nothing
// and a file cut short is refused instead of showing a grey half.
#pragma once

#include <string_view>

#include "engine/resources/PictureCodec.h"

namespace engine {

struct PictureHeader {
  PictureFormat format = PictureFormat::Unknown;
  long long width = 0;  // as the header states them; 0 when it states none
  long long height = 0;
  // A PNG's chunks run whole to IEND; a JPEG's segments and scans run to its end marker.
  bool complete = false;
};

// The format as pictureFormatOf tells it; size and completeness from the bytes after.
PictureHeader readPictureHeader(std::string_view bytes);

}  // namespace engine
