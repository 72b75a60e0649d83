// Writes an integer in Chinese numerals with positional units ("一百零一" for 101). Each
// non-zero digit carries the unit of its own position, so large group units repeat.
#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::CUtility {

class CIntToChineseUtil {
 public:
  CIntToChineseUtil() = delete;

  // The numeral text of pNumber; a leading zero mark is written before the first digit when
  // pIsNeedAppendZero is true ("零五" for 5). 10 gives "十", 11 to 19 drop the leading "一".
  static std::string intToChinese(int32_t pNumber, bool pIsNeedAppendZero);
};

}  // namespace Assets::Scripts::CUtility
