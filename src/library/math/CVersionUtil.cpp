// CVersionUtil's dotted names.
#include "library/math/CVersionUtil.h"

namespace Assets::Scripts::CUtility {

std::string CVersionUtil::toVersionNameWithV(int pIntVersion) {
  const std::string plain = "v" + std::to_string(pIntVersion);
  std::string s = plain;
  for (const std::size_t at : {std::size_t{2}, std::size_t{4}}) {
    if (at > s.size()) return plain;
    s.insert(at, ".");
  }
  return s;
}

}  // namespace Assets::Scripts::CUtility
