// Mml4: one root record with its child records and child lists, one level deep: the root's
// plain fields, one block per record child and one embedded Mml3 list (between "<!List>"
// separators) per list child, each naming the root's field that holds it ("_!VarName").
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "library/record/CRecord.h"

namespace Assets::Scripts::CUtility {

class CMml4Util {
 public:
  CMml4Util() = delete;

  // The Mml4 text of a root record; none for a missing root.
  static std::optional<std::string> toMml4(const CRecordObject& pObject, bool pIsEconomicSave);
  template <CIsRecord T>
  static std::optional<std::string> toMml4(const T& pObject, bool pIsEconomicSave) {
    return toMml4(CRecordObject::ref(pObject), pIsEconomicSave);
  }
  // Writes it to the file, replacing its content; false for a missing root or a file that
  // cannot be written (with an error line).
  static bool toMml4SaveToFile(const CRecordObject& pObject, const std::string& pFilePath,
                               bool pIsEconomicSave);

  // The root rebuilt with its children. None, with one error line on the standard output,
  // when the text has no root block first or a child cannot be rebuilt. A child block that
  // carries only its field name (the child was missing when written) leaves that field empty.
  static CRecordObject getObjectFromMml4(std::string_view pMml4_String);
  template <class T>
  static std::shared_ptr<T> getObjectFromMml4As(std::string_view pMml4_String) {
    return getObjectFromMml4(pMml4_String).as<T>();
  }

  // Stores obj into every field of the root named pVarName whose declared type is exactly
  // obj's run-time type (or empties such a field for an empty obj); other fields are left.
  static void subSetChildObject(const CRecordObject& pObjRoot, const CRecordObject& obj,
                                std::string_view pVarName);
};

}  // namespace Assets::Scripts::CUtility
