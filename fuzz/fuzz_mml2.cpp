// Fuzzes the Mml2 reader, its typed getters and the object serializer; what it reads must
// write back to a text that reads and writes the same again (fuzz::checkStable).
#include <cstddef>
#include <cstdint>

#include "FuzzRecords.h"
#include "library/log/CLog.h"
#include "library/mml/CMml2HashReader.h"
#include "library/mml/CMml2Util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
  using namespace Assets::Scripts::CUtility;
  const std::string_view text(reinterpret_cast<const char*>(pData), pSize);
  CLogCapture quiet;
  CMml2HashReader reader(text);
  for (const auto& [key, value] : reader.map()) {
    reader.getInt(key);
    reader.getByte(key);
    reader.getLong(key);
    reader.getDouble(key);
    reader.getBool(key);
    reader.getDate(key);
  }
  fuzz::Leaf leaf;
  CMml2Util::mml2ReflectToObject(reader, CRecordObject::ref(leaf));

  fuzz::checkStable(
      text, [](std::string_view pText) { return CMml2Util::getObjectFromMml2(pText); },
      [](const CRecordObject& pObject) { return CMml2Util::toMml2(pObject, false); });
  return 0;
}
