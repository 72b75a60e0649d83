// Scene positions as short texts for log lines and development labels.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Assets::Scripts::UUtility {

class UStringFormatUtil {
 public:
  UStringFormatUtil() = delete;

  // "(x,y)" with two decimals each, z left out: (1.5, -2, 7) gives "(1.50,-2.00)".
  static std::string getLocationString(const engine::Vec3& pVector3);
};

}  // namespace Assets::Scripts::UUtility
