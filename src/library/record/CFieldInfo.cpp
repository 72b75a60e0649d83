// Field table entries (see CFieldInfo.h).
#include "library/record/CFieldInfo.h"

namespace Assets::Scripts::CUtility {

// Gives each field kind a text name and holds one field's table entry, whose access methods turn
// away a null record and otherwise call the function pointers in mAccess. Those pointers are
// called without a check, so all five must be set, as CRecordBuilder does.
std::string_view toString(CFieldKind pKind) {
  switch (pKind) {
    case CFieldKind::Bool:
      return "bool";
    case CFieldKind::SByte:
      return "int8";
    case CFieldKind::Byte:
      return "uint8";
    case CFieldKind::Short:
      return "int16";
    case CFieldKind::UShort:
      return "uint16";
    case CFieldKind::Int:
      return "int32";
    case CFieldKind::UInt:
      return "uint32";
    case CFieldKind::Long:
      return "int64";
    case CFieldKind::ULong:
      return "uint64";
    case CFieldKind::Float:
      return "float";
    case CFieldKind::Double:
      return "double";
    case CFieldKind::String:
      return "string";
    case CFieldKind::DateTime:
      return "datetime";
    case CFieldKind::Enum:
      return "enum";
    case CFieldKind::Record:
      return "record";
    case CFieldKind::List:
      return "list";
    case CFieldKind::Unsupported:
      return "unsupported";
  }
  // Reached only by a value cast from a number that no kind has.
  return "unsupported";
}

// pEnumNames is kept as a bare pointer and not owned, so the names table must outlive this entry;
// AS_ENUM_NAMES keeps it in a static.
CFieldInfo::CFieldInfo(std::string_view pName, CFieldKind pKind, std::string_view pTypeName,
                       std::type_index pDeclaredType, const CFieldAccess& pAccess,
                       const CEnumNames* pEnumNames, int64_t pOffset)
    : mName(pName),
      mKind(pKind),
      mTypeName(pTypeName),
      mDeclaredType(pDeclaredType),
      mAccess(pAccess),
      mEnumNames(pEnumNames),
      mOffset(pOffset) {}

// pRecord must point to the record type whose table holds this entry, since the accessor casts it
// from void* unchecked.
CValue CFieldInfo::read(const void* pRecord) const {
  return pRecord == nullptr ? CValue() : mAccess.read(pRecord);
}

bool CFieldInfo::assign(void* pRecord, const CValue& pValue) const {
  return pRecord != nullptr && mAccess.assign(pRecord, pValue);
}

bool CFieldInfo::isMissing(const void* pRecord) const {
  return pRecord == nullptr || mAccess.isMissing(pRecord);
}

CRecordObject CFieldInfo::getChild(const void* pRecord) const {
  return pRecord == nullptr ? CRecordObject() : mAccess.getChild(pRecord);
}

// The field takes the object itself, not a copy, so later changes to it show through both.
bool CFieldInfo::setChild(void* pRecord, const CRecordObject& pChild) const {
  return pRecord != nullptr && mAccess.setChild(pRecord, pChild);
}

}  // namespace Assets::Scripts::CUtility
