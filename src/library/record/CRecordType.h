// The description of one record type: its dotted full name, its field table in declaration
// order and how to create an instance. List types of records have a description too (with no
// fields), so that a list can be created by name and filled element by element.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "library/record/CFieldInfo.h"
#include "library/record/CRecordObject.h"

namespace Assets::Scripts::CUtility {

class CRecordType {
 public:
  // How a list type reaches its elements; built by CRecordBuilder.
  struct ListAccess {
    const CRecordType& (*elementType)() = nullptr;
    size_t (*size)(const void* pList) = nullptr;
    CRecordObject (*at)(const void* pList, size_t pIndex) = nullptr;
    // Appends the element (an empty handle appends an empty element); false when the
    // element's run-time type is neither the list's element type nor derived from it.
    bool (*append)(void* pList, const CRecordObject& pElement) = nullptr;
  };

  // pThrowPointer throws its argument as a pointer to the type's own class.
  CRecordType(std::string pFullName, std::type_index pTypeIndex,
              std::shared_ptr<void> (*pFactory)(), void (*pThrowPointer)(void*),
              std::vector<CFieldInfo> pFields, const ListAccess* pListAccess);

  // The dotted full name ("Assets.Scripts.AView.Pref.PreferencesUser").
  const std::string& fullName() const { return mFullName; }
  // The class name alone ("PreferencesUser").
  std::string_view simpleName() const;
  std::type_index typeIndex() const { return mTypeIndex; }
  const std::vector<CFieldInfo>& fields() const { return mFields; }
  // The first field named exactly pName, none when there is no such field.
  const CFieldInfo* findField(std::string_view pName) const;
  // A new instance made by the type's argument-free constructor.
  CRecordObject create() const;

  // Throws pObject, an instance of this type, as a pointer to this type's class: a catch
  // for a pointer to one of its public bases receives it converted, which is how a record
  // seen only through its own type reaches a base-class field or list.
  void throwPointer(void* pObject) const { mThrowPointer(pObject); }

  bool isList() const { return mListAccess != nullptr; }
  // For a list type: its element type and element access. Not to be called on records.
  const CRecordType& elementType() const { return mListAccess->elementType(); }
  size_t listSize(const void* pList) const { return mListAccess->size(pList); }
  CRecordObject listAt(const void* pList, size_t pIndex) const {
    return mListAccess->at(pList, pIndex);
  }
  bool listAppend(void* pList, const CRecordObject& pElement) const {
    return mListAccess->append(pList, pElement);
  }

 private:
  std::string mFullName;
  std::type_index mTypeIndex;
  std::shared_ptr<void> (*mFactory)();
  void (*mThrowPointer)(void*);
  std::vector<CFieldInfo> mFields;
  const ListAccess* mListAccess;
};

}  // namespace Assets::Scripts::CUtility
