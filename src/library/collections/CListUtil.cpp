// The non-template list helpers.
#include "library/collections/CListUtil.h"

#include <cstdint>

namespace Assets::Scripts::CUtility {

// Copies string lists to and from vectors, turning both null and empty input into nullopt so that
// a returned list has at least one element, and tests whether integers fill a range by marking one
// slot per number.
std::optional<std::vector<std::string>> CListUtil::toArr(const CList<std::string>* pList) {
  if (!pList || pList->empty()) return std::nullopt;
  return std::vector<std::string>(pList->begin(), pList->end());
}

std::optional<CList<std::string>> CListUtil::arrayToCList(const std::vector<std::string>* pArrStr) {
  if (!pArrStr || pArrStr->empty()) return std::nullopt;
  return CList<std::string>(pArrStr->begin(), pArrStr->end());
}

std::optional<CList<std::string>> CListUtil::stringToCList(std::optional<std::string_view> pStr) {
  if (!pStr || pStr->empty()) return std::nullopt;
  CList<std::string> r;
  r.add(std::string(*pStr));
  return r;
}

bool CListUtil::checkIsSeq(const std::vector<int>* pArrayList, int pFromNum, int pToNum) {
  if (!pArrayList) return false;
  // Widened first, since the difference of two ints can overflow. The range 1 to 0 has span 0, so
  // an empty list passes for it.
  const std::int64_t span = static_cast<std::int64_t>(pToNum) - pFromNum + 1;
  if (static_cast<std::int64_t>(pArrayList->size()) != span) return false;
  // The range is as long as the list, so the marks never outgrow the input.
  std::vector<bool> seen(pArrayList->size(), false);
  for (const int n : *pArrayList) {
    const std::int64_t at = static_cast<std::int64_t>(n) - pFromNum;
    if (at >= 0 && at < span) seen[static_cast<std::size_t>(at)] = true;
  }
  // With equal lengths, a duplicate or an outsider leaves some slot unmarked: 3, 3, 5 against 3 to
  // 5 misses 4.
  return std::find(seen.begin(), seen.end(), false) == seen.end();
}

}  // namespace Assets::Scripts::CUtility
