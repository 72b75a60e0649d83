// The record type registry (see CRecordRegistry.h). Types register during static
// initialisation and may be looked up from any thread afterwards, hence the lock.
#include "library/record/CRecordRegistry.h"

#include <functional>
#include <mutex>
#include <unordered_map>

#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility {

namespace {

// Keeps the registered type descriptions in two hash maps, one keyed by full name and one by C++
// type, which share one mutex. Registration fills both, and each lookup reads the map that fits
// its key. Creation by name chains the name lookup to the description's own factory and turns
// either failure into a text for the caller.
struct NameHash {
  using is_transparent = void;
  // Hashing through string_view, together with std::equal_to<> in the map, lets a lookup by
  // string_view run without building a temporary std::string.
  size_t operator()(std::string_view pName) const { return std::hash<std::string_view>{}(pName); }
};

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string, const CRecordType*, NameHash, std::equal_to<>> byName;
  std::unordered_map<std::type_index, const CRecordType*> byType;
};

// The local static is built on the first call, so a table registering during static initialisation
// finds the maps ready whatever order the files initialise in.
Registry& registry() {
  static Registry* const sRegistry = new Registry();  // outlives every static record table
  return *sRegistry;
}

}  // namespace

bool CRecordRegistry::add(const CRecordType& pType) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto named = r.byName.find(pType.fullName());
  if (named != r.byName.end() && named->second->typeIndex() != pType.typeIndex()) {
    CLog::e("[Error] CRecordRegistry.add... two types share the full name:" + pType.fullName());
    return false;
  }
  // emplace leaves an existing entry alone, so a repeated registration keeps the address stored
  // first.
  r.byName.emplace(pType.fullName(), &pType);
  r.byType.emplace(pType.typeIndex(), &pType);
  return true;
}

const CRecordType* CRecordRegistry::find(std::string_view pFullName) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto found = r.byName.find(pFullName);
  return found == r.byName.end() ? nullptr : found->second;
}

const CRecordType* CRecordRegistry::find(std::type_index pType) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto found = r.byType.find(pType);
  return found == r.byType.end() ? nullptr : found->second;
}

CRecordObject CRecordRegistry::create(std::string_view pFullName, std::string* pErrorText) {
  // find has released the mutex by the time it returns; std::mutex is not recursive, so holding it
  // around this call would deadlock.
  const CRecordType* type = find(pFullName);
  if (type == nullptr) {
    if (pErrorText != nullptr) {
      *pErrorText = "no record type is registered under the name '" + std::string(pFullName) + "'";
    }
    return {};
  }
  CRecordObject object = type->create();
  if (!object && pErrorText != nullptr) {
    *pErrorText = "the record type '" + type->fullName() + "' has no argument-free constructor";
  }
  return object;
}

std::vector<const CRecordType*> CRecordRegistry::types() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<const CRecordType*> all;
  all.reserve(r.byName.size());
  for (const auto& [name, type] : r.byName) all.push_back(type);
  return all;
}

}  // namespace Assets::Scripts::CUtility
