// Base64 with our own table codec: standard form (RFC 4648 section 4, "=" padded) and the
// web-safe form ("=" removed, "/" -> "_", "+" -> "-"), optionally scrambled by XOR with the
// four bytes of a stable 32-bit hash of a key. The scrambled preference records store
// their values through the keyed text operations, which never fail: invalid input gives
// the empty text with a warning line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "library/core/CBytes.h"

namespace Assets::Scripts::CUtility {

class CBase64Util {
 public:
  using Text = std::optional<std::string_view>;

  // nullopt for a missing pRawstring; an empty or missing key means no scrambling.
  static std::optional<std::string> encodeToBase64(Text pPasswordKey, Text pRawstring,
                                                   bool pIsToWebSafe);
  static std::optional<std::string> encodeToBase64WS(Text pPasswordKey, Text pRawstring) {
    return encodeToBase64(pPasswordKey, pRawstring, true);
  }
  // nullopt for a missing pEncodestring; the empty text (and a warning line) when it is not
  // base64. Bytes that are not UTF-8 come back with U+FFFD in their place.
  static std::optional<std::string> decodeFromBase64(Text pPasswordKey, Text pEncodestring,
                                                     bool pIsToWebSafe);
  static std::optional<std::string> decodeFromBase64WS(Text pPasswordKey, Text pEncodestring) {
    return decodeFromBase64(pPasswordKey, pEncodestring, true);
  }

  // Bytes to base64; nullopt for missing bytes.
  static std::optional<std::string> _encodeToBase64(const CBytes* arg, bool pIsToWebSafe);
  static std::optional<std::string> encodeToBase64WS(const CBytes* arg) {
    return _encodeToBase64(arg, true);
  }
  // Pads with "=" to a multiple of four (whatever the flag), then, for the web-safe form,
  // turns "_" back into "/" and "-" into "+".
  static std::string _WebSafeToBase64(std::string_view arg, bool pIsToWebSafe);
  // Base64 to bytes; nullopt with the reason in pError for a missing or invalid text.
  static std::optional<CBytes> _decodeFromBase64(Text pStrBase64WS, bool pIsToWebSafe,
                                                 std::string* pError = nullptr);
  static std::optional<CBytes> decodeFromBase64WS(Text pStrBase64WS) {
    return _decodeFromBase64(pStrBase64WS, true);
  }

  // The plain codec: standard base64 of bytes, and its strict decoder (blanks, tabs and
  // line ends are skipped; "=" only at the end).
  static std::string encode(std::span<const std::uint8_t> pBytes);
  static std::optional<CBytes> decode(std::string_view pBase64, std::string* pError = nullptr);

  // The key's 32-bit hash (FNV-1a over its UTF-8 bytes): the same on every run and build.
  static std::int32_t keyHash(std::string_view pKey);
  // XOR with the hash's bytes, least significant first, repeating; its own inverse.
  static void scramble(std::span<std::uint8_t> pBytes, std::string_view pKey);
};

}  // namespace Assets::Scripts::CUtility
