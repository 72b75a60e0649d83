// Command-line argument test.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility {

class CArgUtil {
 public:
  // Whether the arguments hold a text exactly equal to pArg; false for a missing array.
  static bool checkIsHasArg(const std::vector<std::string>* pArrArgs, std::string_view pArg) {
    return pArrArgs && std::find(pArrArgs->begin(), pArrArgs->end(), pArg) != pArrArgs->end();
  }
};

}  // namespace Assets::Scripts::CUtility
