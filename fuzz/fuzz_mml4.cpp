// Fuzzes the Mml4 record tree reader; what it reads must write back to a stable
// text (fuzz::checkStable).
#include <cstddef>
#include <cstdint>

#include "FuzzRecords.h"
#include "library/log/CLog.h"
#include "library/mml/CMml4Util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
  using namespace Assets::Scripts::CUtility;
  const std::string_view text(reinterpret_cast<const char*>(pData), pSize);
  CLogCapture quiet;
  fuzz::checkStable(
      text, [](std::string_view pText) { return CMml4Util::getObjectFromMml4(pText); },
      [](const CRecordObject& pObject) { return CMml4Util::toMml4(pObject, false); });
  return 0;
}
