// Well-formed UTF-8 per the Unicode standard's byte table (no overlongs, no surrogates,
// nothing above U+10FFFF).
#include "library/text/CUtf8.h"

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

bool CUtf8::isValid(std::string_view pBytes) {
  std::size_t bad = 0;
  for (std::size_t i = 0; i < pBytes.size();) {
    const std::size_t n = sequenceLength(pBytes, i, bad);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string CUtf8::sanitize(std::string_view pBytes) {
  std::string out;
  out.reserve(pBytes.size());
  std::size_t bad = 0;
  for (std::size_t i = 0; i < pBytes.size();) {
    const std::size_t n = sequenceLength(pBytes, i, bad);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      i += bad;
    } else {
      out.append(pBytes, i, n);
      i += n;
    }
  }
  return out;
}

}  // namespace Assets::Scripts::CUtility
