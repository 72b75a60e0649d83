// Chinese numerals (see CIntToChineseUtil.h). Every numeral and unit character is three
// bytes in UTF-8, which the 11-19 rule relies on when it drops the first character.
#include "library/filter/CIntToChineseUtil.h"

#include <array>
#include <string_view>

namespace Assets::Scripts::CUtility {

namespace {

constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 16> kUnits = {"",     "十",   "百",   "千",   "萬",   "十萬",
                                                     "百萬", "千萬", "億",   "十億", "百億", "千億",
                                                     "兆",   "十兆", "百兆", "千兆"};
constexpr size_t kCharBytes = 3;

}  // namespace

std::string CIntToChineseUtil::intToChinese(int32_t pNumber, bool pIsNeedAppendZero) {
  const std::string digits = std::to_string(pNumber);
  std::string text;
  bool isZero = pIsNeedAppendZero;
  for (size_t i = 0; i < digits.size(); ++i) {
    const size_t position = digits.size() - 1 - i;
    const char c = digits[i];
    if (c < '1') {
      isZero = true;
      continue;
    }
    if (isZero) text += kDigits[0];
    text += kDigits[static_cast<size_t>(c - '0')];
    text += kUnits[position];
    isZero = false;
  }
  if (text.empty()) text = kDigits[0];

  if (pNumber == 10) return std::string(kUnits[1]);
  if (pNumber > 10 && pNumber < 20) return text.substr(kCharBytes, 2 * kCharBytes);
  return text;
}

}  // namespace Assets::Scripts::CUtility
