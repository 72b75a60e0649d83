// CVersionData's two constructions and its ordering.
#include "library/math/CVersionData.h"

#include <cstdint>
#include <tuple>
#include <vector>

#include "library/convert/CConvert.h"

namespace Assets::Scripts::CUtility {

// The name is rebuilt from the parsed numbers, not kept from the text: "1.2" gives 1, 2, 0, the
// name "1.2.0" and the integer 120. A text with four parts keeps the zeros and becomes "0.0.0".
CVersionData::CVersionData(std::optional<std::string_view> pVersionName) {
  if (pVersionName) {
    // Every "." splits, empty parts included ("1..2" has three parts).
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
      const std::size_t dot = pVersionName->find('.', start);
      // For the last part dot is npos, so the length exceeds what remains and substr takes the
      // rest. A trailing "." leaves start at the text's size, which substr accepts and returns as
      // an empty part.
      parts.emplace_back(pVersionName->substr(start, dot - start));
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
    if (parts.size() <= 3) {
      int* fields[3] = {&mMainSerialNo, &mSecondSerialNo, &mThirdSerialNo};
      for (std::size_t i = 0; i < parts.size(); ++i) *fields[i] = CConvert::toInt(parts[i], 0);
    }
  }
  rebuildName();
  // 32-bit arithmetic that wraps (no undefined overflow) for numbers no version has.
  mIntValue = static_cast<int>(static_cast<std::uint32_t>(mMainSerialNo) * 100u +
                               static_cast<std::uint32_t>(mSecondSerialNo) * 10u +
                               static_cast<std::uint32_t>(mThirdSerialNo));
}

// 123 gives 1, 2, 3, while 1234 gives 12, 3, 4 because only the main number may exceed one digit.
CVersionData::CVersionData(int pAVersionInt)
    : mMainSerialNo(pAVersionInt / 100),
      mSecondSerialNo(pAVersionInt % 100 / 10),
      mThirdSerialNo(pAVersionInt % 10),
      mIntValue(pAVersionInt) {
  rebuildName();
}

void CVersionData::rebuildName() {
  mVersionName = std::to_string(mMainSerialNo) + "." + std::to_string(mSecondSerialNo) + "." +
                 std::to_string(mThirdSerialNo);
}

// Compares the three numbers rather than mIntValue, whose order can differ: 1.0.0 is greater than
// 0.10.5 although their integers are 100 and 105.
bool CVersionData::isGreatOrEqual(const CVersionData& pAVersion) const {
  return std::tie(mMainSerialNo, mSecondSerialNo, mThirdSerialNo) >=
         std::tie(pAVersion.mMainSerialNo, pAVersion.mSecondSerialNo, pAVersion.mThirdSerialNo);
}

}  // namespace Assets::Scripts::CUtility
