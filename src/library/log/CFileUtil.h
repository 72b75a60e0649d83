// Plain file access: append or replace a file's text, creating its folder and the file when
// missing, and read a whole file. Every error is swallowed; the result says whether it worked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CFileUtil {
 public:
  // Appends pStr + "\r\n".
  static bool appendToFile(std::string_view pFilePath, std::string_view pStr) {
    return appendOrWriteToFile(pFilePath, pStr, false);
  }
  // Replaces the content by pStr + "\r\n".
  static bool writeToFile(std::string_view pFilePath, std::string_view pStr) {
    return appendOrWriteToFile(pFilePath, pStr, true);
  }
  // true replaces, false appends.
  static bool appendOrWriteToFile(std::string_view pFilePath, std::string_view pStr,
                                  bool pIsAppendOrWrite);
  // Appends the bytes as they are (no line end); reports the failure in pError when given.
  static bool appendRaw(std::string_view pFilePath, std::string_view pBytes,
                        std::string* pError = nullptr);
  // The file's bytes as they are; none when it cannot be opened or read (a folder, say).
  static std::optional<std::string> readAll(const std::string& pFilePath);
  // Creates the folder and its missing parents; true when it exists afterwards.
  static bool ensureFolder(std::string_view pFolder, std::string* pError = nullptr);
};

}  // namespace Assets::Scripts::CUtility
