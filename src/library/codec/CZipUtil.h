// gzip (RFC 1952, zlib at its default level) of bytes and texts, and the same wrapped in
// web-safe base64. Corrupt or truncated input gives no bytes (the reason in pError and one
// warning line), never a read out of bounds; empty input gives empty output.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "library/core/CBytes.h"

namespace Assets::Scripts::CUtility {

class CZipUtil {
 public:
  using Text = std::optional<std::string_view>;

  static CBytes compress(std::span<const std::uint8_t> pRawData);
  // The bytes of every gzip member in the input, in order (none for empty input); nullopt
  // for input that is not gzip, is corrupt or stops early.
  static std::optional<CBytes> uncompress(std::span<const std::uint8_t> pZippedBytes,
                                          std::string* pError = nullptr);

  // nullopt for missing input.
  static std::optional<std::string> compressBytesAndEncodeBase64WS(const CBytes* pBytes);
  static std::optional<std::string> compressStringAndEncodeBase64WS(Text pString);
  // nullopt for a missing text and for text that is not base64 of a gzip stream.
  static std::optional<CBytes> decodeBase64WS_AndUncompressToBytes(Text pBase64WS_ZipString,
                                                                   std::string* pError = nullptr);
  // nullopt for a missing text; the empty text when no bytes come out; U+FFFD for bytes
  // that are not UTF-8.
  static std::optional<std::string> decodeBase64WS_AndUncompressToString(Text pBase64WS_ZipString);
};

}  // namespace Assets::Scripts::CUtility
