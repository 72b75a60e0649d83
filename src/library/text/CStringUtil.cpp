// The string and path helpers of CStringUtil.
#include "library/text/CStringUtil.h"

#include "library/convert/CConvert.h"

namespace Assets::Scripts::CUtility {

// Cuts, pads and measures texts held as UTF-8 bytes, working on views and returning new strings.
// The two splitters scan left to right and drop empty pieces, padding relies on the character
// count, and the path helpers cut at the last separator found. The functions share no state, so
// they can be called in any order.
std::vector<std::string> CStringUtil::split(std::string_view pOrigin, std::string_view pSplitter) {
  std::vector<std::string> pieces;
  // Without this exit the loop below would not end: find matches an empty separator at start
  // itself, so start would never advance.
  if (pSplitter.empty()) {
    if (!pOrigin.empty()) pieces.emplace_back(pOrigin);
    return pieces;
  }
  std::size_t start = 0;
  // A separator at the very end leaves start equal to the size; that last pass finds nothing, adds
  // no piece and breaks.
  while (start <= pOrigin.size()) {
    const std::size_t at = pOrigin.find(pSplitter, start);
    const std::size_t end = at == std::string_view::npos ? pOrigin.size() : at;
    if (end > start) pieces.emplace_back(pOrigin.substr(start, end - start));
    if (at == std::string_view::npos) break;
    start = at + pSplitter.size();
  }
  return pieces;
}

std::optional<CList<std::string>> CStringUtil::split(std::optional<std::string_view> pOrigin,
                                                     const CList<std::string>* pCListSplitter) {
  if (!pOrigin || !pCListSplitter || pCListSplitter->empty()) return std::nullopt;
  const std::string_view text = *pOrigin;
  CList<std::string> pieces;
  std::size_t pieceStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string* hit = nullptr;
    for (const std::string& s : *pCListSplitter) {
      // An empty separator is skipped because it would match at every position without moving i.
      // List order decides between overlapping ones: with "-" before "->", "a->b" gives "a" and
      // ">b".
      if (!s.empty() && text.compare(i, s.size(), s) == 0) {
        hit = &s;
        break;
      }
    }
    if (!hit) {
      ++i;
      continue;
    }
    if (i > pieceStart) pieces.add(std::string(text.substr(pieceStart, i - pieceStart)));
    i += hit->size();
    pieceStart = i;
  }
  if (text.size() > pieceStart) pieces.add(std::string(text.substr(pieceStart)));
  return pieces;
}

std::size_t CStringUtil::characterCount(std::string_view pStr) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the two bytes C3 A9
  // add one character.
  for (const char c : pStr)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::optional<std::string> CStringUtil::addZeroFront(std::optional<std::string_view> pStr,
                                                     int pMaxLength) {
  if (!pStr) return std::nullopt;
  std::string s(*pStr);
  const std::size_t length = characterCount(s);
  // The sign test comes first because a negative pMaxLength cast to size_t would become huge. Text
  // already long enough is returned whole, never cut.
  if (pMaxLength > 0 && length < static_cast<std::size_t>(pMaxLength))
    s.insert(0, static_cast<std::size_t>(pMaxLength) - length, '0');
  return s;
}

std::string CStringUtil::addZeroFront(int pInt, int pMaxLength) {
  return *addZeroFront(CConvert::toString(pInt), pMaxLength);
}

namespace {

// Head and tail both locate the separator here, so equal arguments cut at the same occurrence:
// "a.b.c" on "." from the tail gives "a.b" and "c", from the front "a" and "b.c".
std::size_t findSplit(std::string_view pString, std::string_view pSplit, bool pFromTail) {
  return pFromTail ? pString.rfind(pSplit) : pString.find(pSplit);
}

}  // namespace

std::string CStringUtil::getHeadString(std::string_view pString, std::string_view pSplit,
                                       bool pIsSearchSplitFromTail) {
  const std::size_t at = findSplit(pString, pSplit, pIsSearchSplitFromTail);
  if (at == std::string_view::npos) return std::string(pString);
  return std::string(pString.substr(0, at));
}

std::string CStringUtil::getTailString(std::string_view pString, std::string_view pSplit,
                                       bool pIsSearchSplitFromTail) {
  const std::size_t at = findSplit(pString, pSplit, pIsSearchSplitFromTail);
  if (at == std::string_view::npos) return std::string();
  return std::string(pString.substr(at + pSplit.size()));
}

std::string CStringUtil::getFolderPath(std::string_view pFilePath) {
  std::size_t at = pFilePath.rfind('\\');
  // "/" is tried only when no backslash exists, in step with getFileName: "a\b/c" gives the folder
  // "a" and the file name "b/c".
  if (at == std::string_view::npos) at = pFilePath.rfind('/');
  if (at == std::string_view::npos) return std::string();
  return std::string(pFilePath.substr(0, at));
}

std::string CStringUtil::getFileName(std::string_view pFilePath) {
  std::size_t at = pFilePath.rfind('\\');
  if (at == std::string_view::npos) at = pFilePath.rfind('/');
  if (at == std::string_view::npos) return std::string(pFilePath);
  return std::string(pFilePath.substr(at + 1));
}

// Folders stay in the result, and only the last extension goes: "dir/a.b.txt" gives "dir/a.b".
std::string CStringUtil::getFileNameWithoutExtName(std::string_view pFilePath) {
  const std::size_t at = pFilePath.rfind('.');
  if (at == std::string_view::npos) return std::string(pFilePath);
  return std::string(pFilePath.substr(0, at));
}

}  // namespace Assets::Scripts::CUtility
