// A byte array, as the codecs take and give it.
#pragma once

#include <cstdint>
#include <vector>

namespace Assets::Scripts::CUtility {

using CBytes = std::vector<std::uint8_t>;

}  // namespace Assets::Scripts::CUtility
