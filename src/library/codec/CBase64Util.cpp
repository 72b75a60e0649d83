// The base64 table codec, the web-safe mapping and the keyed scrambling.
#include "library/codec/CBase64Util.h"

#include <array>
#include <exception>

#include "library/log/CLog.h"
#include "library/text/CUtf8.h"

namespace Assets::Scripts::CUtility {

namespace {

// Turns bytes into base64 text and back, optionally masking them with a key and using the web-safe
// letters. Encoding masks the bytes, then encodes, then maps to web-safe; decoding undoes these in
// reverse order. The text functions return nullopt for a missing input and an empty string for a
// failure, which they log, while the byte functions report through nullopt and pError. There is no
// shared state beyond the constant tables.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The markers are negative so that they can't be mistaken for a sextet, 0 to 63, and so that one
// sign test finds them.
constexpr std::int8_t kInvalid = -1;
constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kPad = -3;

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
  std::array<std::int8_t, 256> t{};
  // Has to come before the letters are entered: an entry left at 0 would decode as "A".
  for (auto& v : t) v = kInvalid;
  for (int i = 0; i < 64; ++i)
    t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  t[' '] = t['\t'] = t['\r'] = t['\n'] = kSkip;
  t['='] = kPad;
  return t;
}

constexpr auto kDecode = makeDecodeTable();

std::string toWebSafe(std::string s) {
  std::size_t w = 0;
  for (const char c : s) {
    if (c == '=') continue;
    // Writes into the string being read. This works because w never passes the read position and c
    // is a copy. "+/8=" becomes "-_8".
    s[w++] = c == '/' ? '_' : c == '+' ? '-' : c;
  }
  s.resize(w);
  return s;
}

}  // namespace

std::string CBase64Util::encode(std::span<const std::uint8_t> pBytes) {
  // Rounds up to whole groups, so 4 bytes give (4 + 2) / 3 * 4 = 8 characters. Filling with "=" up
  // front means the tail below writes only its letters.
  std::string out((pBytes.size() + 2) / 3 * 4, '=');
  char* o = out.data();
  const std::uint8_t* p = pBytes.data();
  std::size_t n = pBytes.size();
  for (; n >= 3; n -= 3, p += 3, o += 4) {
    const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = kAlphabet[(v >> 6) & 63];
    o[3] = kAlphabet[v & 63];
  }
  // One or two bytes remain, with zero bits standing in for the missing ones. The single byte "M"
  // (77) gives sextets 19 and 16, so "TQ==".
  if (n > 0) {
    const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (n == 2 ? std::uint32_t{p[1]} << 8 : 0);
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    if (n == 2) o[2] = kAlphabet[(v >> 6) & 63];
  }
  return out;
}

std::optional<CBytes> CBase64Util::decode(std::string_view pBase64, std::string* pError) {
  // Room for what the fast path can write at most; it is cut to the bytes really written before
  // the slow path appends.
  CBytes out(pBase64.size() / 4 * 3);
  // Fast path: whole groups of four alphabet characters.
  std::size_t i = 0, o = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(pBase64.data());
  for (; i + 4 <= pBase64.size(); i += 4, o += 3) {
    const int a = kDecode[s[i]], b = kDecode[s[i + 1]], c = kDecode[s[i + 2]],
              d = kDecode[s[i + 3]];
    // The OR is negative as soon as one of the four is a marker. Stopping before the group is used
    // leaves i and o on a group boundary, so the slow path can start with an empty acc.
    if ((a | b | c | d) < 0) break;
    const auto v = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
    out[o] = static_cast<std::uint8_t>(v >> 16);
    out[o + 1] = static_cast<std::uint8_t>(v >> 8);
    out[o + 2] = static_cast<std::uint8_t>(v);
  }
  out.resize(o);
  // The rest, character by character: padding, skipped blanks, errors.
  std::uint32_t acc = 0;
  int have = 0;     // sextets in acc
  int padding = 0;  // "=" seen
  std::size_t significant = 0;
  for (const char c : pBase64.substr(i)) {
    const std::int8_t v = kDecode[static_cast<unsigned char>(c)];
    if (v == kSkip) continue;
    ++significant;
    if (v == kPad) {
      ++padding;
      continue;
    }
    // Blanks may follow the padding, since they were skipped above, but a letter after "=" is
    // refused.
    if (v == kInvalid || padding > 0) {
      if (pError)
        *pError = v == kInvalid ? "a character outside the base64 alphabet"
                                : "text after the \"=\" padding";
      return std::nullopt;
    }
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    if (++have == 4) {
      out.push_back(static_cast<std::uint8_t>(acc >> 16));
      out.push_back(static_cast<std::uint8_t>(acc >> 8));
      out.push_back(static_cast<std::uint8_t>(acc));
      acc = 0;
      have = 0;
    }
  }
  // Blanks do not count towards the length. "TQ==" passes with have 2 and padding 2; "TQ=" fails
  // with 3 characters, "T===" with too much padding. Empty input passes and gives no bytes.
  if (significant % 4 != 0 || padding > 2 || (padding > 0 && have + padding != 4) || have == 1) {
    if (pError) *pError = "a length that is not a whole number of base64 groups";
    return std::nullopt;
  }
  // Two sextets hold 12 bits, of which the top 8 are the byte: "TQ" gives 19 * 64 + 16 = 1232, and
  // 1232 >> 4 = 77. The low bits are dropped unchecked, so "TR==" decodes to the same byte.
  if (have == 2) out.push_back(static_cast<std::uint8_t>(acc >> 4));
  if (have == 3) {
    out.push_back(static_cast<std::uint8_t>(acc >> 10));
    out.push_back(static_cast<std::uint8_t>(acc >> 2));
  }
  return out;
}

std::int32_t CBase64Util::keyHash(std::string_view pKey) {
  std::uint32_t h = 2166136261u;
  for (const char c : pKey) {
    // Without the cast, a char above 127 could be sign-extended and change the upper bits too,
    // giving other hashes where char is signed. The unsigned product simply wraps.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<std::int32_t>(h);
}

// XOR undoes itself, so encoding and decoding both call this with the same key. The four mask
// bytes are taken by shifts, lowest first, so the result does not depend on the machine's byte
// order; bytes 0 and 4 get the same mask.
void CBase64Util::scramble(std::span<std::uint8_t> pBytes, std::string_view pKey) {
  const auto h = static_cast<std::uint32_t>(keyHash(pKey));
  const std::uint8_t pattern[4] = {static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(h >> 8),
                                   static_cast<std::uint8_t>(h >> 16),
                                   static_cast<std::uint8_t>(h >> 24)};
  for (std::size_t i = 0; i < pBytes.size(); ++i) pBytes[i] ^= pattern[i % 4];
}

std::optional<std::string> CBase64Util::encodeToBase64(Text pPasswordKey, Text pRawstring,
                                                       bool pIsToWebSafe) {
  if (!pRawstring) return std::nullopt;
  try {
    CBytes bytes(pRawstring->begin(), pRawstring->end());
    // A missing key and an empty one both mean no masking, so decodeFromBase64 has to apply the
    // same test.
    if (pPasswordKey && !pPasswordKey->empty()) scramble(bytes, *pPasswordKey);
    std::string s = encode(bytes);
    return pIsToWebSafe ? toWebSafe(std::move(s)) : s;
  } catch (const std::exception& e) {
    CLog::w("[Warnning] CBase64Util.encodeToBase64: " + CLog::errorText(e));
    return std::string();
  }
}

std::optional<std::string> CBase64Util::decodeFromBase64(Text pPasswordKey, Text pEncodestring,
                                                         bool pIsToWebSafe) {
  if (!pEncodestring) return std::nullopt;
  try {
    std::string error;
    auto bytes = _decodeFromBase64(pEncodestring, pIsToWebSafe, &error);
    if (!bytes) {
      CLog::w("[Warnning] CBase64Util.decodeFromBase64: not base64: " + error);
      // Also the result for an empty input, so only the log tells a caller that decoding failed.
      return std::string();
    }
    if (pPasswordKey && !pPasswordKey->empty()) scramble(*bytes, *pPasswordKey);
    // The result is text passed through sanitize; _decodeFromBase64 returns the plain bytes,
    // without key or sanitizing.
    return CUtf8::sanitize(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } catch (const std::exception& e) {
    CLog::w("[Warnning] CBase64Util.decodeFromBase64: " + CLog::errorText(e));
    return std::string();
  }
}

std::optional<std::string> CBase64Util::_encodeToBase64(const CBytes* arg, bool pIsToWebSafe) {
  if (!arg) return std::nullopt;
  std::string s = encode(*arg);
  return pIsToWebSafe ? toWebSafe(std::move(s)) : s;
}

std::string CBase64Util::_WebSafeToBase64(std::string_view arg, bool pIsToWebSafe) {
  std::string s(arg);
  // Restores the "=" that toWebSafe removed: length 6 gets 2, length 7 gets 1. The outer % 4 keeps
  // a length of 8 from getting 4. This is done in both modes, so unpadded standard base64 is
  // accepted as well.
  s.append((4 - s.size() % 4) % 4, '=');
  if (pIsToWebSafe)
    for (char& c : s) c = c == '_' ? '/' : c == '-' ? '+' : c;
  return s;
}

std::optional<CBytes> CBase64Util::_decodeFromBase64(Text pStrBase64WS, bool pIsToWebSafe,
                                                     std::string* pError) {
  if (!pStrBase64WS) {
    if (pError) *pError = "arg is missing";
    return std::nullopt;
  }
  return decode(_WebSafeToBase64(*pStrBase64WS, pIsToWebSafe), pError);
}

}  // namespace Assets::Scripts::CUtility
