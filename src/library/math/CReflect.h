// Setting a record's field by name, for records that declare a field table (AS_RECORD).
// The value is converted to the field's type by the general value conversion.
#pragma once

#include <string_view>

#include "library/record/CRecord.h"
#include "library/value/CValue.h"

namespace Assets::Scripts::CUtility {

class CReflect {
 public:
  // Stores pFieldValue in pObj's field named pFieldName; nothing (false) when the object has
  // no table or no such field. A value that does not convert to the field's type leaves the
  // field unchanged and is reported through CDebugMode (raised in develop mode).
  template <class T>
  static bool setValue(T& pObj, std::string_view pFieldName, const CValue& pFieldValue) {
    return setValue(CRecordObject::ref(pObj), pFieldName, pFieldValue);
  }
  static bool setValue(const CRecordObject& pObj, std::string_view pFieldName,
                       const CValue& pFieldValue);
};

}  // namespace Assets::Scripts::CUtility
