// A hash map with forgiving access: put() adds or replaces, get() gives V's default for an
// absent key. Add() of a present key keeps the entry and reports the misuse (raised only
// in develop mode, see CDebugMode).
#pragma once

#include <string>
#include <unordered_map>

#include "library/log/CDebugMode.h"

namespace Assets::Scripts::CUtility {

template <class K, class V, class Hash = std::hash<K>>
class CDictionary : public std::unordered_map<K, V, Hash> {
 public:
  using std::unordered_map<K, V, Hash>::unordered_map;

  // Adds a new entry; false (and the report) when the key is already present.
  bool Add(const K& pKey, const V& pValue) {
    if (this->emplace(pKey, pValue).second) return true;
    CDebugMode::checkThrowDevelopNewError("[Error] CDictionary.Add: the key is already present.");
    return false;
  }

  void put(const K& pKey, const V& pValue) { this->insert_or_assign(pKey, pValue); }

  V get(const K& pKey) const {
    const auto it = this->find(pKey);
    return it == this->end() ? V{} : it->second;
  }
};

}  // namespace Assets::Scripts::CUtility
