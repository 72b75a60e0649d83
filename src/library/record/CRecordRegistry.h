// The process-wide registry of record types, by dotted full name and by C++ type. Record
// tables register themselves before main; serializers look types up by the name stored in a
// text ("_!Class") and create the record from it.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "library/record/CRecordObject.h"
#include "library/record/CRecordType.h"

namespace Assets::Scripts::CUtility {

class CRecordRegistry {
 public:
  CRecordRegistry() = delete;

  // Registers pType (kept by address: types live for the whole process). Registering the
  // same type again is harmless; a name already taken by another type is refused with an
  // "[Error]" line and false.
  static bool add(const CRecordType& pType);

  static const CRecordType* find(std::string_view pFullName);
  static const CRecordType* find(std::type_index pType);

  // A new record of the named type; empty, with the reason in pErrorText when given, for a
  // name that no registered type has.
  static CRecordObject create(std::string_view pFullName, std::string* pErrorText = nullptr);

  // Every registered type, in no particular order.
  static std::vector<const CRecordType*> types();
};

}  // namespace Assets::Scripts::CUtility
