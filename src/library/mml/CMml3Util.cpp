// The Mml3 list format (see CMml3Util.h).
#include "library/mml/CMml3Util.h"

#include "library/mml/CMml2Util.h"
#include "library/mml/CMmlText.h"
#include "library/mml/ConstMml.h"

namespace Assets::Scripts::CUtility {

namespace {

bool isList(const CRecordObject& pObject) { return pObject && pObject.type()->isList(); }

}  // namespace

// pIList must be a list, which is not tested here; _toMml3 does so first. Two elements give the
// header block, "<!>", the first element, "<!>", the second element, "<!>".
void CMml3Util::writeList(CMml2HashWriter& pWriter, const CRecordObject& pIList,
                          bool pIsTagTopMmlType, bool pIsEconomicSave) {
  const CRecordType& type = *pIList.type();
  if (pIsTagTopMmlType) {
    pWriter.addKeyValue("_!MmlType", "Mml3");
  } else {
    // An embedded list starts on a fresh line in place of the type record, since the writer may
    // already hold its parent's text.
    pWriter.append("\r\n");
  }
  // For a list, writeBlock stops after the class record, so the count below completes the header.
  CMml2Util::writeBlock(pWriter, pIList, false, pIsEconomicSave);
  const size_t count = type.listSize(pIList.get());
  // getColFromMml3 does not consult this number; it appends one element for each block it meets.
  pWriter.addKeyValue("_!Count", std::to_string(count));
  pWriter.append(ConstMml::Exclamation);
  pWriter.append("\r\n");
  for (size_t i = 0; i < count; ++i) {
    const CRecordObject element = type.listAt(pIList.get(), i);
    // An empty element writes no block but still gets its separator, so the text carries count + 1
    // separators whatever the elements hold.
    if (element) CMml2Util::writeBlock(pWriter, element, false, pIsEconomicSave);
    pWriter.append(ConstMml::Exclamation);
    pWriter.append("\r\n");
  }
}

std::optional<std::string> CMml3Util::_toMml3(const CRecordObject& pIList, bool pIsTagTopMmlType,
                                              bool pIsEconomicSave) {
  if (!isList(pIList)) return std::nullopt;
  CMml2HashWriter writer;
  writeList(writer, pIList, pIsTagTopMmlType, pIsEconomicSave);
  return writer.getMml2String();
}

std::optional<std::string> CMml3Util::toMml3(const CRecordObject& pIList, bool pIsEconomicSave) {
  return _toMml3(pIList, true, pIsEconomicSave);
}

bool CMml3Util::toMml3SaveToFile(const CRecordObject& pIList, const std::string& pFilePath,
                                 bool pIsEconomicSave) {
  const std::optional<std::string> text = toMml3(pIList, pIsEconomicSave);
  if (!text) return false;
  return CMmlText::saveToFile(pFilePath, *text, "CMml3Util.toMml3SaveToFile");
}

CRecordObject CMml3Util::getColFromMml3(std::string_view pMml3_String) {
  // Without this, the line break written after the last "<!>" would remain as a piece of its own
  // and be taken for an element.
  const std::string text = CMmlText::removeLineBreaks(pMml3_String);
  CRecordObject list;
  std::string error;
  bool isFirst = true;
  CMmlText::forEachPiece(text, ConstMml::Exclamation, [&](std::string_view pPiece) {
    // The walk is not ended from inside the callback, so after an error the remaining pieces are
    // visited and ignored. This also protects the element code: a missing list always comes with
    // an error, so list.type() is reached only when the header succeeded.
    if (!error.empty()) return;
    if (isFirst) {
      isFirst = false;
      list = CMml2Util::createFrom(CMml2HashReader(pPiece), &error);
      if (list && !list.type()->isList()) {
        error = "the header names " + list.type()->fullName() + ", which is not a list type";
      }
      // A non-empty error is the only sign of failure used below, so a header that failed without
      // a reason must be given one.
      if (!list && error.empty()) error = "the header names no list type";
      return;
    }
    std::string elementError;
    const CRecordObject element = CMml2Util::createFrom(CMml2HashReader(pPiece), &elementError);
    // A failed element is reported on its own and does not end the load; it is still appended,
    // empty, so later elements keep their positions.
    if (!element) CMml2Util::reportError("getObjectFromMml2", elementError);
    // The list itself decides whether an element fits; a refusal is final for the whole text.
    if (!list.type()->listAppend(list.get(), element)) {
      error = "an element of type " + element.type()->fullName() + " does not fit a " +
              list.type()->fullName();
    }
  });
  // Still true only if the callback never ran, so a text without pieces gives none silently.
  if (isFirst) return {};  // no block at all
  if (!error.empty()) {
    CMml2Util::reportError("getColFromMml3", error);
    // Elements appended before the error are dropped with the list, so the caller gets a full list
    // or none.
    return {};
  }
  return list;
}

}  // namespace Assets::Scripts::CUtility
