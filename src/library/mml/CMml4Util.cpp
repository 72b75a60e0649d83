// The Mml4 record tree format (see CMml4Util.h).
#include "library/mml/CMml4Util.h"

#include "library/mml/CMml2Util.h"
#include "library/mml/CMml3Util.h"
#include "library/mml/CMmlText.h"
#include "library/mml/ConstMml.h"

namespace Assets::Scripts::CUtility {

namespace {

// Writes a record tree as text and rebuilds it from that text. Writing puts the root's own block
// first, then one entry per child field in table order, so that reading can build the root before
// it attaches a child to it. Reading splits at the list separator first and cuts only the pieces
// that are not lists into blocks, because an embedded list uses the block separator itself. The
// first error found ends the useful work, and it is reported once at the end.
constexpr std::string_view kIsRootRecord = "_!IsRoot<:>true<;>";
constexpr std::string_view kIsListRecord = "_!IsList<:>true<;>";
constexpr std::string_view kVarName = "_!VarName";

void endBlock(CMml2HashWriter& pWriter, std::string_view pSeparator) {
  pWriter.append(pSeparator);
  pWriter.append("\r\n");
}

}  // namespace

std::optional<std::string> CMml4Util::toMml4(const CRecordObject& pObject, bool pIsEconomicSave) {
  if (!pObject) return std::nullopt;
  CMml2HashWriter writer;
  writer.addKeyValue("_!MmlType", "Mml4");
  writer.addKeyValue("_!IsRoot", "true");
  CMml2Util::writeBlock(writer, pObject, false, pIsEconomicSave);
  endBlock(writer, ConstMml::Exclamation);

  for (const CFieldInfo& field : pObject.type()->fields()) {
    if (!field.isChild()) continue;
    const CRecordObject child = field.getChild(pObject.get());
    if (child && child.type()->isList()) {
      // Two lists in a row put two separators side by side with just a line break between them.
      // removeLineBreaks turns that into an empty piece, which forEachPiece drops.
      endBlock(writer, ConstMml::ListSplit);
      writer.addKeyValue("_!IsList", "true");
      writer.addKeyValue(kVarName, field.name());
      CMml3Util::writeList(writer, child, false, pIsEconomicSave);
      endBlock(writer, ConstMml::ListSplit);
    } else {
      // A missing child, whether record or list, leaves a block with nothing but its field name:
      // an empty field Best is written as _!VarName with Best, and reading that block clears the
      // field.
      if (child) CMml2Util::writeBlock(writer, child, false, pIsEconomicSave);
      writer.addKeyValue(kVarName, field.name());
      endBlock(writer, ConstMml::Exclamation);
    }
  }
  return writer.getMml2String();
}

bool CMml4Util::toMml4SaveToFile(const CRecordObject& pObject, const std::string& pFilePath,
                                 bool pIsEconomicSave) {
  // The text is built before the file is opened, so a missing root leaves an existing file as it
  // was.
  const std::optional<std::string> text = toMml4(pObject, pIsEconomicSave);
  if (!text) return false;
  return CMmlText::saveToFile(pFilePath, *text, "CMml4Util.toMml4SaveToFile");
}

void CMml4Util::subSetChildObject(const CRecordObject& pObjRoot, const CRecordObject& obj,
                                  std::string_view pVarName) {
  if (!pObjRoot) return;
  for (const CFieldInfo& field : pObjRoot.type()->fields()) {
    if (field.name() != pVarName || !field.isChild()) continue;
    // An empty obj skips this test, so setChild clears the field. An object of a derived class
    // does not fit a field declared with its base.
    if (obj && obj.type()->typeIndex() != field.declaredType()) continue;
    field.setChild(pObjRoot.get(), obj);
  }
}

CRecordObject CMml4Util::getObjectFromMml4(std::string_view pMml4_String) {
  const std::string text = CMmlText::removeLineBreaks(pMml4_String);
  CRecordObject root;
  std::string error;
  bool isAnyPiece = false;

  // A record child, or the root itself when the block says so.
  auto readBlock = [&](std::string_view pBlock) {
    // forEachPiece cannot be stopped early, so after an error the remaining blocks are passed over
    // here and the first message is kept.
    if (!error.empty()) return;
    const CMml2HashReader reader(pBlock);
    if (pBlock.find(kIsRootRecord) != std::string_view::npos) {
      root = CMml2Util::createFrom(reader, &error);
      return;
    }
    if (!root) {
      error = "a child block comes before the root block";
      return;
    }
    const std::optional<std::string> name = reader.getString(kVarName);
    if (!reader.containsKey("_!Class")) {
      // The child was missing when the root was written.
      if (name) subSetChildObject(root, CRecordObject(), *name);
      return;
    }
    const CRecordObject child = CMml2Util::createFrom(reader, &error);
    if (!child) return;
    subSetChildObject(root, child, name.value_or(""));
  };

  CMmlText::forEachPiece(text, ConstMml::ListSplit, [&](std::string_view pPiece) {
    if (!error.empty()) return;
    isAnyPiece = true;
    if (pPiece.find(kIsListRecord) == std::string_view::npos) {
      CMmlText::forEachPiece(pPiece, ConstMml::Exclamation, readBlock);
      return;
    }
    if (!root) {
      error = "a child list comes before the root block";
      return;
    }
    // The list's own records come before its first "<!>"; the elements need not be parsed.
    const std::string_view head = pPiece.substr(0, pPiece.find(ConstMml::Exclamation));
    const std::optional<std::string> name = CMml2HashReader(head).getString(kVarName);
    const CRecordObject list = CMml3Util::getColFromMml3(pPiece);
    if (!list) {
      error = "the child list " + name.value_or("") + " cannot be rebuilt";
      return;
    }
    subSetChildObject(root, list, name.value_or(""));
  });

  // Empty text, or text made of line breaks and list separators alone, gives an empty result
  // without an error line.
  if (!isAnyPiece) return {};
  if (error.empty() && !root) error = "the text has no root block";
  if (!error.empty()) {
    CMml2Util::reportError("getObjectFromMml4", error);
    return {};
  }
  return root;
}

}  // namespace Assets::Scripts::CUtility
