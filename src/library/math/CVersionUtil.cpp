// CVersionUtil's dotted names.
#include "library/math/CVersionUtil.h"

namespace Assets::Scripts::CUtility {

std::string CVersionUtil::toVersionNameWithV(int pIntVersion) {
  std::string plain(1, 'v');
  plain += std::to_string(pIntVersion);
  std::string s = plain;
  // Position 4 counts the "." already inserted at 2.
  for (const std::size_t at : {std::size_t{2}, std::size_t{4}}) {
    // Returns the untouched copy, so a half-dotted text is dropped: 5 becomes "v5." first, then
    // comes back as "v5".
    if (at > s.size()) return plain;
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), '.');
  }
  return s;
}

}  // namespace Assets::Scripts::CUtility
