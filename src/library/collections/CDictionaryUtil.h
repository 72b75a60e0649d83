// Helpers over maps and lists: removing by value and debug dumps ("Count:N" then one
// element per line, "\r\n" line ends). Elements show their CConvert text form.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "library/collections/CDictionary.h"
#include "library/collections/CList.h"
#include "library/convert/CConvert.h"

namespace Assets::Scripts::CUtility {

class CDictionaryUtil {
 public:
  // Removes every entry whose value equals someValue (keys collected first, then removed).
  template <class K, class V, class H>
  static void removeByValue(CDictionary<K, V, H>& dictionary, const V& someValue) {
    std::vector<K> keys;
    for (const auto& [k, v] : dictionary)
      if (v == someValue) keys.push_back(k);
    for (const K& k : keys) dictionary.erase(k);
  }

  // "Count:" + n, then "\r\n" + element for each element, then "\r\n"; nothing for null.
  template <class T>
  static void addDebugInfo(const CList<T>* pList, std::string& sb) {
    if (!pList) return;
    sb += "Count:" + std::to_string(pList->size());
    for (const T& t : *pList) sb += "\r\n" + textOf(t);
    sb += "\r\n";
  }

  // "Count:" + n + "\r\n", then key + ":" + value + "\r\n" per entry; nothing for null.
  template <class K, class V, class H>
  static void addDebugInfo(const CDictionary<K, V, H>* pDictionary, std::string& sb) {
    if (!pDictionary) return;
    sb += "Count:" + std::to_string(pDictionary->size()) + "\r\n";
    for (const auto& [k, v] : *pDictionary) sb += textOf(k) + ":" + textOf(v) + "\r\n";
  }

 private:
  template <class T>
  static std::string textOf(const T& pT) {
    if constexpr (std::is_constructible_v<CValue, const T&>)
      return CConvert::toString(pT);
    else
      return pT.ToString();
  }
};

}  // namespace Assets::Scripts::CUtility
