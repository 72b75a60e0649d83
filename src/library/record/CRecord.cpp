// Checks of declared record tables and list type names (see CRecord.h).
#include "library/record/CRecord.h"

#include <unordered_set>

#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility {

// Reports a field listed twice or out of declaration order while leaving the table unchanged, and
// builds the full names of list types.
void checkRecordTable(const CRecordType& pType) {
  // The set holds views into the names owned by pType's fields, so no name is copied.
  std::unordered_set<std::string_view> names;
  const CFieldInfo* previous = nullptr;
  for (const CFieldInfo& field : pType.fields()) {
    if (!names.insert(field.name()).second) {
      CLog::e("[Error] record table " + pType.fullName() + ": the field " + field.name() +
              " is listed twice");
    } else if (previous != nullptr && previous->offset() >= 0 && field.offset() >= 0 &&
               field.offset() <= previous->offset()) {
      CLog::e("[Error] record table " + pType.fullName() + ": the field " + field.name() +
              " is listed after " + previous->name() + " but declared before it");
    }
    // Each field is compared with its direct neighbour only: offsets 0, 16, 8, 12 give one report,
    // for 8, as 12 lies after 8.
    previous = &field;
  }
}

namespace record_detail {

std::string listTypeName(std::string_view pListTemplate, std::string_view pElementName) {
  return CTypeName::toDotted(pListTemplate) + "<" + std::string(pElementName) + ">";
}

}  // namespace record_detail

}  // namespace Assets::Scripts::CUtility
