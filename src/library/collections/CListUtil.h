// Helpers between lists, arrays and texts. A missing list or array is a null pointer;
// results that may be "null" are std::nullopt.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/collections/CList.h"

namespace Assets::Scripts::CUtility {

class CListUtil {
 public:
  // nullopt for a missing or empty list.
  static std::optional<std::vector<std::string>> toArr(const CList<std::string>* pList);
  static std::optional<CList<std::string>> arrayToCList(const std::vector<std::string>* pArrStr);
  // A list holding the one text; nullopt for a missing or empty text.
  static std::optional<CList<std::string>> stringToCList(std::optional<std::string_view> pStr);
  // Whether the list holds exactly the numbers pFromNum .. pToNum, each once, in any order.
  static bool checkIsSeq(const std::vector<int>* pArrayList, int pFromNum, int pToNum);

  // A copy of pListOrigin without, for each element of pListRemove in order, the first
  // equal element.
  template <class T>
  static CList<T> removeList(const CList<T>& pListOrigin, const CList<T>& pListRemove) {
    CList<T> r = pListOrigin;
    for (const T& x : pListRemove) {
      const auto it = std::find(r.begin(), r.end(), x);
      if (it != r.end()) r.erase(it);
    }
    return r;
  }
};

}  // namespace Assets::Scripts::CUtility
