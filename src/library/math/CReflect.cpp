// CReflect: the conversion is checked first, so that a failed one changes nothing.
#include "library/math/CReflect.h"

#include <string>

#include "library/convert/CConvert.h"
#include "library/log/CDebugMode.h"

namespace Assets::Scripts::CUtility {

namespace {

// Whether pValue converts to the kind of value the field holds (nullopt: no conversion).
bool converts(CFieldKind pKind, const CValue& pValue, std::string& pError) {
  switch (pKind) {
    case CFieldKind::Bool:
      return CConvert::tryConvert<bool>(pValue, &pError).has_value();
    case CFieldKind::SByte:
      return CConvert::tryConvert<std::int8_t>(pValue, &pError).has_value();
    case CFieldKind::Byte:
      return CConvert::tryConvert<std::uint8_t>(pValue, &pError).has_value();
    case CFieldKind::Short:
      return CConvert::tryConvert<std::int16_t>(pValue, &pError).has_value();
    case CFieldKind::UShort:
      return CConvert::tryConvert<std::uint16_t>(pValue, &pError).has_value();
    case CFieldKind::Int:
      return CConvert::tryConvert<std::int32_t>(pValue, &pError).has_value();
    case CFieldKind::UInt:
      return CConvert::tryConvert<std::uint32_t>(pValue, &pError).has_value();
    case CFieldKind::Long:
      return CConvert::tryConvert<std::int64_t>(pValue, &pError).has_value();
    case CFieldKind::ULong:
      return CConvert::tryConvert<std::uint64_t>(pValue, &pError).has_value();
    case CFieldKind::Float:
      return CConvert::tryConvert<float>(pValue, &pError).has_value();
    case CFieldKind::Double:
      return CConvert::tryConvert<double>(pValue, &pError).has_value();
    case CFieldKind::String:
      return true;  // every value has a text form; none clears it
    case CFieldKind::DateTime:
      return CConvert::tryConvert<CDateTime>(pValue, &pError).has_value();
    case CFieldKind::Enum:
      return true;  // the field itself refuses names it does not know
    default:
      pError = "the field holds no plain value";
      return false;
  }
}

}  // namespace

bool CReflect::setValue(const CRecordObject& pObj, std::string_view pFieldName,
                        const CValue& pFieldValue) {
  if (!pObj) return false;
  const CFieldInfo* field = pObj.type()->findField(pFieldName);
  if (!field) return false;
  std::string error;
  if (converts(field->kind(), pFieldValue, error) && field->assign(pObj.get(), pFieldValue))
    return true;
  if (error.empty()) error = "the value names no member of " + field->typeName();
  CDebugMode::checkThrowDevelopNewError("[Error] CReflect.setValue " + pObj.type()->fullName() +
                                        "." + field->name() + ": " + error);
  return false;
}

}  // namespace Assets::Scripts::CUtility
