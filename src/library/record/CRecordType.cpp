// Record type descriptions (see CRecordType.h).
#include "library/record/CRecordType.h"

namespace Assets::Scripts::CUtility {

// Holds a type's description and answers from it: the short name is cut from the full name on
// demand, fields are searched in table order, and creation wraps the factory's result in a handle
// typed by this description.
CRecordType::CRecordType(std::string pFullName, std::type_index pTypeIndex,
                         std::shared_ptr<void> (*pFactory)(), void (*pThrowPointer)(void*),
                         std::vector<CFieldInfo> pFields, const ListAccess* pListAccess)
    : mFullName(std::move(pFullName)),
      mTypeIndex(pTypeIndex),
      mFactory(pFactory),
      mThrowPointer(pThrowPointer),
      mFields(std::move(pFields)),
      mListAccess(pListAccess) {}

std::string_view CRecordType::simpleName() const {
  std::string_view name = mFullName;
  const size_t open = name.find('<');
  // Only the part before '<' is searched, so dots inside template arguments don't count:
  // "A.List<B.C>" gives "List<B.C>".
  const size_t dot = name.substr(0, open).rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

const CFieldInfo* CRecordType::findField(std::string_view pName) const {
  for (const CFieldInfo& field : mFields) {
    if (field.name() == pName) return &field;
  }
  return nullptr;
}

CRecordObject CRecordType::create() const {
  // A null factory yields an empty handle, not a failure.
  std::shared_ptr<void> object = mFactory == nullptr ? nullptr : mFactory();
  if (object == nullptr) return {};
  return CRecordObject(this, std::move(object));
}

}  // namespace Assets::Scripts::CUtility
