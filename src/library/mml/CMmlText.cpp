// Text helpers of the Mml formats (see CMmlText.h).
#include "library/mml/CMmlText.h"

#include <fstream>

#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility {

std::string CMmlText::removeLineBreaks(std::string_view pText) {
  std::string text;
  text.reserve(pText.size());
  for (size_t i = 0; i < pText.size(); ++i) {
    const char c = pText[i];
    if (c == '\n') continue;
    if (c == '\r' && i + 1 < pText.size() && pText[i + 1] == '\n') continue;
    text += c;
  }
  return text;
}

bool CMmlText::saveToFile(const std::string& pFilePath, std::string_view pText,
                          std::string_view pOperation) {
  std::ofstream file(pFilePath, std::ios::binary | std::ios::trunc);
  file << pText;
  file.close();
  if (!file) {
    CLog::e("[Error] " + std::string(pOperation) + "... cannot write " + pFilePath);
    return false;
  }
  return true;
}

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
