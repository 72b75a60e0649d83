// Fuzzes the e-mail check: any text, valid UTF-8 or not, must end with an answer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/filter/CRegularUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
  using Assets::Scripts::CUtility::CRegularUtil;
  CRegularUtil::IsValidEmail(std::string(reinterpret_cast<const char*>(pData), pSize));
  return 0;
}
