// A sound resource: the file an audio device plays.
#pragma once

#include <string>

namespace engine {

struct AudioClip {
  std::string name;  // resource path without extension
  std::string file;  // the file on disk
};

}  // namespace engine
