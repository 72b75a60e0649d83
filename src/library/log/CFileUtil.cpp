// File writing with C stdio (append mode or truncate), folders with std::filesystem.
#include "library/log/CFileUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace Assets::Scripts::CUtility {

namespace {

// Reads whole files and writes them through one shared helper, which opens, writes up to two parts
// and closes on each call, so no handle stays open between calls. appendOrWriteToFile() creates
// the parent folder first, while appendRaw() leaves that to its caller.
bool writeBytes(const std::string& pPath, std::string_view pFirst, std::string_view pSecond,
                const char* pMode, std::string* pError) {
  std::FILE* f = std::fopen(pPath.c_str(), pMode);
  if (!f) {
    if (pError) *pError = "cannot open '" + pPath + "': " + std::strerror(errno);
    return false;
  }
  auto put = [f](std::string_view pPart) {
    // An empty part counts as written, which lets appendRaw() pass no second part.
    return pPart.empty() || std::fwrite(pPart.data(), 1, pPart.size(), f) == pPart.size();
  };
  bool ok = put(pFirst) && put(pSecond);
  // fclose() stands first so that the file is closed even after a failed write; it also flushes
  // buffered bytes, so its failure means the data may not have been written.
  ok = std::fclose(f) == 0 && ok;
  if (!ok && pError) *pError = "cannot write '" + pPath + "': " + std::strerror(errno);
  return ok;
}

std::string parentOf(std::string_view pFilePath) {
  return std::filesystem::path(std::string(pFilePath)).parent_path().string();
}

}  // namespace

std::optional<std::string> CFileUtil::readAll(const std::string& pFilePath) {
  std::error_code ec;
  // Keeps out folders, which a stream can open on some platforms.
  if (!std::filesystem::is_regular_file(pFilePath, ec)) return std::nullopt;
  try {
    std::ifstream in(pFilePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {  // a read error below the stream
    return std::nullopt;
  }
}

bool CFileUtil::ensureFolder(std::string_view pFolder, std::string* pError) {
  // A bare file name has an empty parent, meaning the current folder, so there is nothing to
  // create.
  if (pFolder.empty()) return true;
  std::error_code ec;
  const std::filesystem::path folder{std::string(pFolder)};
  std::filesystem::create_directories(folder, ec);
  // The check decides, because create_directories() also returns false when the folder already
  // exists.
  if (std::filesystem::is_directory(folder, ec)) return true;
  if (pError)
    *pError = "cannot create the folder '" + folder.string() + "'" +
              (ec ? ": " + ec.message() : std::string());
  return false;
}

bool CFileUtil::appendOrWriteToFile(std::string_view pFilePath, std::string_view pStr,
                                    bool pIsAppendOrWrite) {
  if (pFilePath.empty() || !ensureFolder(parentOf(pFilePath))) return false;
  // Binary mode keeps "\r\n" from being translated on any platform.
  return writeBytes(std::string(pFilePath), pStr, "\r\n", pIsAppendOrWrite ? "wb" : "ab", nullptr);
}

bool CFileUtil::appendRaw(std::string_view pFilePath, std::string_view pBytes,
                          std::string* pError) {
  return writeBytes(std::string(pFilePath), pBytes, {}, "ab", pError);
}

}  // namespace Assets::Scripts::CUtility
