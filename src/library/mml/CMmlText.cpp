// Text helpers of the Mml formats (see CMmlText.h).
#include "library/mml/CMmlText.h"

#include <fstream>

#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility {

// Builds each changed text by copying the stretches between matches into a new string, and writes
// a finished text to disk in a single pass.
std::string CMmlText::removeLineBreaks(std::string_view pText) {
  std::string text;
  text.reserve(pText.size());
  size_t start = 0;
  for (size_t lineEnd = pText.find('\n'); lineEnd != std::string_view::npos;
       lineEnd = pText.find('\n', start)) {
    // Each "\n" goes, and so does a "\r" right before it.
    const size_t end = lineEnd > start && pText[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
    text.append(pText, start, end - start);
    start = lineEnd + 1;
  }
  text.append(pText, start);
  return text;
}

bool CMmlText::saveToFile(const std::string& pFilePath, std::string_view pText,
                          std::string_view pOperation) {
  std::ofstream file(pFilePath, std::ios::binary | std::ios::trunc);
  file << pText;
  // Closing flushes the buffered text, so the one test below catches a failed open, write or
  // flush.
  file.close();
  if (!file) {
    CLog::e("[Error] " + std::string(pOperation) + "... cannot write " + pFilePath);
    return false;
  }
  return true;
}

// The search runs on pText, so inserted text is not searched again: "aaa" with "aa" replaced by
// "b" gives "ba". pFrom must not be empty, as start moves on by its length.
std::string CMmlText::replaceAll(std::string_view pText, std::string_view pFrom,
                                 std::string_view pTo) {
  std::string result;
  size_t start = 0;
  for (size_t found = pText.find(pFrom); found != std::string_view::npos;
       found = pText.find(pFrom, start)) {
    result.append(pText, start, found - start);
    result.append(pTo);
    start = found + pFrom.size();
  }
  result.append(pText, start);
  return result;
}

}  // namespace Assets::Scripts::CUtility
