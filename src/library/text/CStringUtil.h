// String and path helpers of the log writers, the serializers and the scenes. A missing
// text (std::nullopt) and the empty text are different where the result says so.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/collections/CList.h"

namespace Assets::Scripts::CUtility {

class CStringUtil {
 public:
  // True for a missing text and for the empty text.
  static bool isEmpty(std::optional<std::string_view> pStr) { return !pStr || pStr->empty(); }

  // The pieces between occurrences of pSplitter, empty pieces removed. An empty separator
  // splits nothing: the text itself is the one piece.
  static std::vector<std::string> split(std::string_view pOrigin, std::string_view pSplitter);
  // Splits on any of the separators (the earliest in the list wins where several match at
  // one position), empty pieces removed; nullopt for a missing text or a missing or empty list.
  static std::optional<CList<std::string>> split(std::optional<std::string_view> pOrigin,
                                                 const CList<std::string>* pCListSplitter);

  // "0" inserted at the front until the text has pMaxLength characters; nullopt for a
  // missing text.
  static std::optional<std::string> addZeroFront(std::optional<std::string_view> pStr,
                                                 int pMaxLength);
  static std::string addZeroFront(int pInt, int pMaxLength);

  // The text before pSplit (its last occurrence when searching from the tail, else its
  // first); the whole text when pSplit is not found.
  static std::string getHeadString(std::string_view pString, std::string_view pSplit,
                                   bool pIsSearchSplitFromTail);
  // The text after that occurrence; the empty text when pSplit is not found.
  static std::string getTailString(std::string_view pString, std::string_view pSplit,
                                   bool pIsSearchSplitFromTail);

  // A backslash anywhere wins over "/": the text before the last backslash, else before the
  // last "/", else the empty text.
  static std::string getFolderPath(std::string_view pFilePath);
  // The text after the last backslash, else after the last "/", else the whole path.
  static std::string getFileName(std::string_view pFilePath);
  // The path unchanged without a ".", else the text before the last ".".
  static std::string getFileNameWithoutExtName(std::string_view pFilePath);

  // The number of UTF-8 characters (code points; a stray byte counts as one).
  static std::size_t characterCount(std::string_view pStr);
};

}  // namespace Assets::Scripts::CUtility
