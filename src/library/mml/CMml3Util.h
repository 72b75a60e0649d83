// Mml3: a list of records as one text: a header block naming the list type and the element
// count, then one Mml2 block per element, each block ended by "<!>".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "library/mml/CMml2HashWriter.h"
#include "library/record/CRecord.h"

namespace Assets::Scripts::CUtility {

class CMml3Util {
 public:
  CMml3Util() = delete;

  // The top-level Mml3 text of a list (with "_!MmlType" = "Mml3"); none for a missing list
  // or an object that is not a list.
  static std::optional<std::string> toMml3(const CRecordObject& pIList, bool pIsEconomicSave);
  template <CIsRecordList L>
  static std::optional<std::string> toMml3(const L& pIList, bool pIsEconomicSave) {
    return toMml3(CRecordObject::ref(pIList), pIsEconomicSave);
  }
  // The same, with the type record only when pIsTagTopMmlType is true.
  static std::optional<std::string> _toMml3(const CRecordObject& pIList, bool pIsTagTopMmlType,
                                            bool pIsEconomicSave);
  // Writes the top-level text to the file, replacing its content; false for a missing list
  // or a file that cannot be written (with an error line).
  static bool toMml3SaveToFile(const CRecordObject& pIList, const std::string& pFilePath,
                               bool pIsEconomicSave);

  // The list rebuilt from the text: its type from the header, one element per block (an
  // element that cannot be rebuilt is appended empty). None, with one error line on the
  // standard output, when the header names no list type or an element does not fit the list.
  static CRecordObject getColFromMml3(std::string_view pMml3_String);
  template <class L>
  static std::shared_ptr<L> getColFromMml3As(std::string_view pMml3_String) {
    return getColFromMml3(pMml3_String).as<L>();
  }

  // Appends the Mml3 text of a list to a writer's text (what Mml4 embeds for a child list).
  static void writeList(CMml2HashWriter& pWriter, const CRecordObject& pIList,
                        bool pIsTagTopMmlType, bool pIsEconomicSave);
};

}  // namespace Assets::Scripts::CUtility
