// Loads the bytes behind an asset URL. Only "file://" URLs (local, percent-encoded paths)
// are served: there is no network here. The result says whether it finished and carries an
// error text on failure (empty on success), as the database installer expects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RequestResult {
  bool done = false;
  std::string error;  // empty on success
  std::vector<std::uint8_t> bytes;
};

class RequestLoader {
 public:
  static RequestResult load(std::string_view url);
  // "file:///a%20b" -> "/a b"; empty when the URL is not a well-formed file URL.
  static std::string filePathOf(std::string_view url);
};

}  // namespace engine
