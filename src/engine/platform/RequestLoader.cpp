// The "file://" request loader.
#include "engine/platform/RequestLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Turns a file URL into a local path and reads the whole file into memory. load takes an empty
// path from filePathOf as a refusal and reports failures as text in the result. hexValue gives -1
// for a character that is no hex digit, which is how a broken escape is recognised.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string RequestLoader::filePathOf(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (url.substr(0, kScheme.size()) != kScheme) return {};
  url.remove_prefix(kScheme.size());
  if (url.substr(0, 9) == "localhost") url.remove_prefix(9);
  if (url.empty() || url.front() != '/') return {};
  std::string path;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] != '%') {
      path.push_back(url[i]);
      continue;
    }
    // One broken escape refuses the whole URL: "%20" decodes to 2 * 16 + 0 = 32, a space, but "%2"
    // at the end gives an empty path.
    if (i + 2 >= url.size() || hexValue(url[i + 1]) < 0 || hexValue(url[i + 2]) < 0) return {};
    const char decoded = static_cast<char>(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2]));
    // A NUL would cut the path short once it is used as a C string.
    if (decoded == '\0') return {};
    path.push_back(decoded);
    i += 2;
  }
  return path;
}

RequestResult RequestLoader::load(std::string_view url) {
  RequestResult result;
  result.done = true;
  const std::string path = filePathOf(url);
  if (path.empty()) {
    result.error = "unsupported URL: " + std::string(url);
    return result;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    result.error = "not a readable file: " + path;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = "cannot open " + path;
    return result;
  }
  result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    // Drops a partly read file, so this error comes without bytes.
    result.bytes.clear();
    result.error = "cannot read " + path;
  }
  return result;
}

}  // namespace engine
