// One entry of a record's field table: the field's name, the kind of value it holds, and how
// to read it as a CValue and assign it from one. Child fields (a record or a list of records
// held by shared pointer) are read and assigned as CRecordObject instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>

#include "library/record/CEnumNames.h"
#include "library/record/CRecordObject.h"
#include "library/value/CValue.h"

namespace Assets::Scripts::CUtility {

enum class CFieldKind : uint8_t {
  Bool,
  SByte,
  Byte,
  Short,
  UShort,
  Int,
  UInt,
  Long,
  ULong,
  Float,
  Double,
  String,
  DateTime,
  Enum,         // read as the member's name, assigned from a name (or a number)
  Record,       // std::shared_ptr to a registered record
  List,         // std::shared_ptr to a list of registered records
  Unsupported,  // any other type: listed so that serializers can report it
};

std::string_view toString(CFieldKind pKind);

// The functions a table entry is made of; built by CRecordBuilder from a member pointer.
struct CFieldAccess {
  CValue (*read)(const void* pRecord) = nullptr;
  bool (*assign)(void* pRecord, const CValue& pValue) = nullptr;
  bool (*isMissing)(const void* pRecord) = nullptr;
  CRecordObject (*getChild)(const void* pRecord) = nullptr;
  bool (*setChild)(void* pRecord, const CRecordObject& pChild) = nullptr;
};

class CFieldInfo {
 public:
  CFieldInfo(std::string_view pName, CFieldKind pKind, std::string_view pTypeName,
             std::type_index pDeclaredType, const CFieldAccess& pAccess,
             const CEnumNames* pEnumNames, int64_t pOffset);

  const std::string& name() const { return mName; }
  CFieldKind kind() const { return mKind; }
  // The declared type's name without namespaces ("int", "vector<int>"); for a child
  // field the pointed-to type's ("TblPuzzleData").
  const std::string& typeName() const { return mTypeName; }
  // The declared type; for child fields the pointed-to record or list type.
  std::type_index declaredType() const { return mDeclaredType; }
  // Member names of an enumeration field, else none.
  const CEnumNames* enumNames() const { return mEnumNames; }
  // Byte offset of the field in its record (declaration order check), -1 when unknown.
  int64_t offset() const { return mOffset; }

  bool isValue() const { return mKind < CFieldKind::Record; }
  bool isChild() const { return mKind == CFieldKind::Record || mKind == CFieldKind::List; }

  // The field's value: the CValue alternative of its type; the member's name for an
  // enumeration; nothing (monostate) for a missing optional text, a child or an unsupported
  // field.
  CValue read(const void* pRecord) const;
  // Stores pValue converted to the field's type through CConvert (a value that does not
  // convert stores the conversion's default, which CConvert reports). False, and the field
  // unchanged, when the field cannot take it: a child or unsupported field, an enumeration
  // name or number that names no member.
  bool assign(void* pRecord, const CValue& pValue) const;
  // Whether the field holds no value: an optional text without one, an empty child pointer.
  bool isMissing(const void* pRecord) const;

  // A child field's object, typed by its run-time type; empty when missing or not a child.
  CRecordObject getChild(const void* pRecord) const;
  // Stores pChild when its run-time type is exactly the field's declared type (or clears
  // the field for an empty pChild); false, and the field unchanged, otherwise.
  bool setChild(void* pRecord, const CRecordObject& pChild) const;

 private:
  std::string mName;
  CFieldKind mKind;
  std::string mTypeName;
  std::type_index mDeclaredType;
  CFieldAccess mAccess;
  const CEnumNames* mEnumNames;
  int64_t mOffset;
};

}  // namespace Assets::Scripts::CUtility
