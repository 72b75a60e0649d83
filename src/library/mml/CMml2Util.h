// Writes the fields of a record as an Mml2 text and fills a record back from one, over the
// record's field table. The text names the record's type ("_!Class"), so that a record of
// the right type can be created by name; the Mml3 and Mml4 formats are built from these blocks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "library/mml/CMml2HashReader.h"
#include "library/mml/CMml2HashWriter.h"
#include "library/record/CRecord.h"

namespace Assets::Scripts::CUtility {

class CMml2Util {
 public:
  CMml2Util() = delete;

  // The Mml2 text of the record: "_!MmlType" = "Mml2", "_!Class", then each field in table
  // order. In economic mode a field equal to its value in a freshly constructed record is
  // left out. None for a missing record.
  static std::optional<std::string> toMml2(const CRecordObject& pObject, bool pIsEconomicSave);
  template <CIsRecord T>
  static std::optional<std::string> toMml2(const T& pObject, bool pIsEconomicSave) {
    return toMml2(CRecordObject::ref(pObject), pIsEconomicSave);
  }
  // The same, with the "_!MmlType" record only when pIsTagMmlType is true.
  static std::optional<std::string> _toMml2(const CRecordObject& pObject, bool pIsTagMmlType,
                                            bool pIsEconomicSave);
  // Writes toMml2 of the record to the file, replacing its content; false (and the file
  // untouched) for a missing record, false with an error line when the file cannot be written.
  static bool toMml2SaveToFile(const CRecordObject& pObject, const std::string& pFilePath,
                               bool pIsEconomicSave);

  // Fills the fields of pObject that have a key in the text; other fields keep their values,
  // keys that name no field are ignored. False, with an error line on the standard output,
  // when an enumeration value names no member (the other fields are still filled).
  static bool mml2ReflectToObject(std::string_view pMml2_String, const CRecordObject& pObject);
  static bool mml2ReflectToObject(const CMml2HashReader& pCMml2HashReader,
                                  const CRecordObject& pObject);

  // A new record of the type named by "_!Class", filled from the text. Empty for an empty
  // text (silently) and on any failure (one error line on the standard output).
  static CRecordObject getObjectFromMml2(std::string_view pMml2_String);
  template <class T>
  static std::shared_ptr<T> getObjectFromMml2As(std::string_view pMml2_String) {
    return getObjectFromMml2(pMml2_String).as<T>();
  }

  // Separators inside a text value, escaped and back ("<;>" <-> "<;$%&>" and the others).
  static std::string escape(std::string_view pValue);
  static std::string unescape(std::string_view pValue);

  // Building blocks of the container formats: append a block to a writer; create and fill a
  // record from a parsed block, with the reason in pError on failure.
  static void writeBlock(CMml2HashWriter& pWriter, const CRecordObject& pObject, bool pIsTagMmlType,
                         bool pIsEconomicSave);
  static CRecordObject createFrom(const CMml2HashReader& pReader, std::string* pError);
  static bool reflect(const CMml2HashReader& pReader, const CRecordObject& pObject,
                      std::string* pError);
  // One "[Error]" line on the standard output: how the readers report a failed read.
  static void reportError(std::string_view pOperation, std::string_view pReason);
};

}  // namespace Assets::Scripts::CUtility
