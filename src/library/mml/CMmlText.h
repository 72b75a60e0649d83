// Text helpers shared by the Mml readers and writers: line-break removal, splitting at a
// separator with empty pieces dropped, replacing every occurrence of a text, saving a text.
#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CMmlText {
 public:
  CMmlText() = delete;

  // The text without any "\r\n", then without any remaining "\n" (a lone "\r" stays).
  static std::string removeLineBreaks(std::string_view pText);

  // Calls pAction(piece) for each non-empty piece between occurrences of pSeparator.
  template <class Action>
  static void forEachPiece(std::string_view pText, std::string_view pSeparator, Action&& pAction) {
    size_t start = 0;
    while (start <= pText.size()) {
      size_t end = pText.find(pSeparator, start);
      if (end == std::string_view::npos) end = pText.size();
      if (end > start) pAction(pText.substr(start, end - start));
      start = end + pSeparator.size();
    }
  }

  // Writes pText to the file, replacing its content; false, with an error line naming
  // pOperation, when the file cannot be written.
  static bool saveToFile(const std::string& pFilePath, std::string_view pText,
                         std::string_view pOperation);

  // pText with every occurrence of pFrom (left to right, not overlapping) replaced by pTo.
  static std::string replaceAll(std::string_view pText, std::string_view pFrom,
                                std::string_view pTo);
};

}  // namespace Assets::Scripts::CUtility
