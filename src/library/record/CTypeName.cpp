// Dotted forms of qualified type names (see CTypeName.h).
#include "library/record/CTypeName.h"

namespace Assets::Scripts::CUtility {

std::string CTypeName::toDotted(std::string_view pQualified) {
  std::string dotted;
  dotted.reserve(pQualified.size());
  for (size_t i = 0; i < pQualified.size(); ++i) {
    if (pQualified.substr(i, 2) == "::") {
      dotted += '.';
      ++i;
    } else {
      dotted += pQualified[i];
    }
  }
  return dotted;
}

}  // namespace Assets::Scripts::CUtility
