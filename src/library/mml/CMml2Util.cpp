// The Mml2 object serializer (see CMml2Util.h).
#include "library/mml/CMml2Util.h"

#include "library/convert/CConvert.h"
#include "library/log/CLog.h"
#include "library/mml/CMmlText.h"
#include "library/mml/ConstMml.h"

namespace Assets::Scripts::CUtility {

namespace {

// These two keys share one name space with the record's fields. createFrom depends on kClass to
// know what to create; reflect looks up field names only and so passes both by.
constexpr std::string_view kMmlType = "_!MmlType";
constexpr std::string_view kClass = "_!Class";

// The field's value as written, none when the field is not written (a missing text or a
// type the format does not handle).
std::optional<std::string> valueText(const CFieldInfo& pField, const void* pObject) {
  // Both tests must precede the read, since the switch below takes the value out by its kind and a
  // missing text has none to take.
  if (!pField.isValue() || pField.isMissing(pObject)) return std::nullopt;
  const CValue value = pField.read(pObject);
  switch (pField.kind()) {
    case CFieldKind::Bool:
      // "1" is one of the forms CConvert::stringToBool accepts as true, so getBool reads this
      // back.
      return std::string(std::get<bool>(value) ? "1" : "0");
    case CFieldKind::String:
      // Text is the only kind escaped here; readValue undoes it for the same kind, so the two
      // switches have to change together.
      return CMml2Util::escape(std::get<std::string>(value));
    case CFieldKind::Enum:
      return std::get<std::string>(value);
    case CFieldKind::DateTime:
      return CConvert::toDateTimeString(std::get<CDateTime>(value));
    default:  // the numbers
      return CConvert::toString(value);
  }
}

// Answers false when there is no reference or either side is missing, so in doubt the field goes
// on to valueText instead of being left out.
bool isDefault(const CFieldInfo& pField, const void* pObject, const CRecordObject& pReference) {
  return pReference && pField.isValue() && !pField.isMissing(pObject) &&
         !pField.isMissing(pReference.get()) &&
         pField.read(pObject) == pField.read(pReference.get());
}

// The key's value converted to the field's type, as the reader's getter of that type gives it.
CValue readValue(const CMml2HashReader& pReader, const CFieldInfo& pField,
                 const std::string& pText) {
  // The typed getters look the key up again by name; pText is the same value, already found by the
  // caller, and serves the kinds that have no getter here.
  const std::string& key = pField.name();
  switch (pField.kind()) {
    case CFieldKind::Bool:
      return CValue(pReader.getBool(key));
    case CFieldKind::SByte:
      return CValue(pReader.getSByte(key));
    case CFieldKind::Byte:
      return CValue(pReader.getByte(key));
    case CFieldKind::Short:
      return CValue(pReader.getShort(key));
    case CFieldKind::Int:
      return CValue(pReader.getInt(key));
    case CFieldKind::Long:
      return CValue(pReader.getLong(key));
    case CFieldKind::Float:
      return CValue(pReader.getFloat(key));
    case CFieldKind::Double:
      return CValue(pReader.getDouble(key));
    case CFieldKind::DateTime:
      return CValue(pReader.getDate(key));
    case CFieldKind::String:
      // Unescaping happens after the reader has split the text, so a restored separator cannot be
      // mistaken for a real one.
      return CValue(CMml2Util::unescape(pText));
    default:
      return CValue(pText);  // unsigned numbers and enumerations convert from the text
  }
}

}  // namespace

std::string CMml2Util::escape(std::string_view pValue) {
  // Text without "<" can hold no separator such as "<;>", so the four replacement passes are
  // skipped.
  if (pValue.find('<') == std::string_view::npos) return std::string(pValue);
  std::string text = CMmlText::replaceAll(pValue, ConstMml::Colon, ConstMml::Replace_Colon);
  text = CMmlText::replaceAll(text, ConstMml::Semicolon, ConstMml::Replace_Semicolon);
  text = CMmlText::replaceAll(text, ConstMml::Exclamation, ConstMml::Replace_Exclamation);
  return CMmlText::replaceAll(text, ConstMml::ListSplit, ConstMml::Replace_ListSplit);
}

// Runs the replacements of escape in the opposite direction: "a<;$%&>b" becomes "a<;>b" again. A
// separator added to one method needs its counterpart in the other.
std::string CMml2Util::unescape(std::string_view pValue) {
  if (pValue.find('<') == std::string_view::npos) return std::string(pValue);
  std::string text = CMmlText::replaceAll(pValue, ConstMml::Replace_Colon, ConstMml::Colon);
  text = CMmlText::replaceAll(text, ConstMml::Replace_Semicolon, ConstMml::Semicolon);
  text = CMmlText::replaceAll(text, ConstMml::Replace_Exclamation, ConstMml::Exclamation);
  return CMmlText::replaceAll(text, ConstMml::Replace_ListSplit, ConstMml::ListSplit);
}

// pObject must not be empty, because its type is dereferenced at once; _toMml2 tests this before
// calling, and other callers have to do the same.
void CMml2Util::writeBlock(CMml2HashWriter& pWriter, const CRecordObject& pObject,
                           bool pIsTagMmlType, bool pIsEconomicSave) {
  const CRecordType& type = *pObject.type();
  if (pIsTagMmlType) pWriter.addKeyValue(kMmlType, "Mml2");
  pWriter.addKeyValue(kClass, type.fullName());
  if (type.isList()) return;  // a list's elements are written by the Mml3 format

  // One fresh record is built per block and serves as the yardstick for each field; outside
  // economic mode it stays empty. A default changed in the type later also changes what an older
  // economic text yields, because omitted fields take the new default.
  const CRecordObject reference = pIsEconomicSave ? type.create() : CRecordObject();
  for (const CFieldInfo& field : type.fields()) {
    // A field that holds no plain value costs one log line and is left out; the remaining fields
    // are still written.
    if (!field.isValue()) {
      CLog::d("[Warnning] toMml2... UnDefine Type:" + field.typeName());
      continue;
    }
    if (pIsEconomicSave && isDefault(field, pObject.get(), reference)) continue;
    // A field without text gets no record at all rather than an empty one, so reading back leaves
    // that field as the new record was constructed.
    if (std::optional<std::string> text = valueText(field, pObject.get())) {
      pWriter.addKeyValue(field.name(), *text);
    }
  }
}

std::optional<std::string> CMml2Util::_toMml2(const CRecordObject& pObject, bool pIsTagMmlType,
                                              bool pIsEconomicSave) {
  // Returning none here keeps a missing record apart from a record whose block is merely short.
  if (!pObject) return std::nullopt;
  CMml2HashWriter writer;
  writeBlock(writer, pObject, pIsTagMmlType, pIsEconomicSave);
  return writer.getMml2String();
}

std::optional<std::string> CMml2Util::toMml2(const CRecordObject& pObject, bool pIsEconomicSave) {
  return _toMml2(pObject, true, pIsEconomicSave);
}

bool CMml2Util::toMml2SaveToFile(const CRecordObject& pObject, const std::string& pFilePath,
                                 bool pIsEconomicSave) {
  // The text is completed before the file is touched, so a missing record returns without opening
  // it.
  const std::optional<std::string> text = toMml2(pObject, pIsEconomicSave);
  if (!text) return false;
  return CMmlText::saveToFile(pFilePath, *text, "CMml2Util.toMml2SaveToFile");
}

// Walks the type's fields, not the text's keys, so the outcome does not depend on the order of
// records in the text. Failures do not end the walk, and pError may be null when the caller wants
// no reason.
bool CMml2Util::reflect(const CMml2HashReader& pReader, const CRecordObject& pObject,
                        std::string* pError) {
  if (!pObject) {
    if (pError != nullptr) *pError = "no object to fill";
    return false;
  }
  bool isComplete = true;
  for (const CFieldInfo& field : pObject.type()->fields()) {
    const std::string* text = pReader.find(field.name());
    // Skipping absent keys is what makes economic texts work: the omitted fields keep the values
    // the record already has.
    if (text == nullptr) continue;
    if (!field.isValue()) {
      CLog::d("[Warnning] mml2ReflectToObject... UnDefine Type:" + field.typeName());
      continue;
    }
    // An empty enumeration text counts as not given: the field keeps its value and the result
    // stays true.
    if (field.kind() == CFieldKind::Enum && text->empty()) continue;
    // assign stands first in the condition so that it runs for each field even after a failure.
    // isComplete then limits the message to the first refused value; with the operands swapped,
    // the fields after a failure would no longer be filled.
    if (!field.assign(pObject.get(), readValue(pReader, field, *text)) && isComplete) {
      isComplete = false;
      if (pError != nullptr) {
        *pError = "'" + *text + "' is not a member of " + field.typeName() + " (field " +
                  field.name() + ")";
      }
    }
  }
  return isComplete;
}

void CMml2Util::reportError(std::string_view pOperation, std::string_view pReason) {
  CLog::d("[Error] " + std::string(pOperation) + "... " + std::string(pReason));
}

// Adds only the reporting to reflect. Fields filled before or after a refused value stay changed
// in the caller's object even though the result is false.
bool CMml2Util::mml2ReflectToObject(const CMml2HashReader& pCMml2HashReader,
                                    const CRecordObject& pObject) {
  std::string error;
  if (reflect(pCMml2HashReader, pObject, &error)) return true;
  reportError("mml2ReflectToObject", error);
  return false;
}

bool CMml2Util::mml2ReflectToObject(std::string_view pMml2_String, const CRecordObject& pObject) {
  return mml2ReflectToObject(CMml2HashReader(pMml2_String), pObject);
}

// Leaves reporting to the caller, so that the Mml2 and Mml3 readers can each put the reason under
// their own operation name.
CRecordObject CMml2Util::createFrom(const CMml2HashReader& pReader, std::string* pError) {
  const std::string* className = pReader.find(kClass);
  if (className == nullptr) {
    if (pError != nullptr) *pError = "the text names no type (no _!Class)";
    return {};
  }
  CRecordObject object = CRecordRegistry::create(*className, pError);
  if (!object) return {};
  // One refused value discards the whole new record, in contrast to mml2ReflectToObject, which
  // leaves a partly filled object with its caller.
  if (!reflect(pReader, object, pError)) return {};
  return object;
}

CRecordObject CMml2Util::getObjectFromMml2(std::string_view pMml2_String) {
  // Tested before parsing, because an empty text would otherwise fail in createFrom for want of a
  // class and be reported.
  if (pMml2_String.empty()) return {};
  std::string error;
  CRecordObject object = createFrom(CMml2HashReader(pMml2_String), &error);
  if (!object) reportError("getObjectFromMml2", error);
  return object;
}

}  // namespace Assets::Scripts::CUtility
