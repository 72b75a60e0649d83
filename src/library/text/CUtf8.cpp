// Well-formed UTF-8 per the Unicode standard's byte table (no overlongs, no surrogates,
// nothing above U+10FFFF).
#include "library/text/CUtf8.h"

#include <cstdint>
#include <cstring>

namespace Assets::Scripts::CUtility {

std::size_t CUtf8::sequenceLength(std::string_view pBytes, std::size_t pPos, std::size_t& pBad) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(pBytes[i]); };
  const unsigned char b0 = at(pPos);
  pBad = 1;
  if (b0 < 0x80) return 1;
  std::size_t need = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    if (pPos + k >= pBytes.size()) {
      pBad = k;
      return 0;
    }
    const unsigned char b = at(pPos + k);
    const bool ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
    if (!ok) {
      pBad = k;
      return 0;
    }
  }
  return need + 1;
}

namespace {

// The end of the run of ASCII bytes starting at pPos, eight bytes at a time.
std::size_t asciiRunEnd(std::string_view pBytes, std::size_t pPos) {
  while (pPos + 8 <= pBytes.size()) {
    std::uint64_t word;
    std::memcpy(&word, pBytes.data() + pPos, 8);
    if (word & 0x8080808080808080ull) break;
    pPos += 8;
  }
  while (pPos < pBytes.size() && static_cast<unsigned char>(pBytes[pPos]) < 0x80) ++pPos;
  return pPos;
}

}  // namespace

bool CUtf8::isValid(std::string_view pBytes) {
  std::size_t bad = 0;
  for (std::size_t i = 0; i < pBytes.size();) {
    i = asciiRunEnd(pBytes, i);
    if (i == pBytes.size()) break;
    const std::size_t n = sequenceLength(pBytes, i, bad);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string CUtf8::sanitize(std::string_view pBytes) {
  // Well-formed text (the usual case) is copied whole; otherwise well-formed runs are
  // copied between the replacements.
  std::string out;
  std::size_t bad = 0;
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < pBytes.size();) {
    i = asciiRunEnd(pBytes, i);
    if (i == pBytes.size()) break;
    const std::size_t n = sequenceLength(pBytes, i, bad);
    if (n != 0) {
      i += n;
      continue;
    }
    if (out.empty()) out.reserve(pBytes.size() + 8);
    out.append(pBytes, runStart, i - runStart);
    out += "\xEF\xBF\xBD";
    i += bad;
    runStart = i;
  }
  if (runStart == 0) return std::string(pBytes);
  out.append(pBytes, runStart, std::string_view::npos);
  return out;
}

}  // namespace Assets::Scripts::CUtility
