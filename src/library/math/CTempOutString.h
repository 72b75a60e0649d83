// A holder through which an operation hands back an error text.
#pragma once

#include <string>

namespace Assets::Scripts::CUtility {

class CTempOutString {
 public:
  std::string ErrorInfo;
};

}  // namespace Assets::Scripts::CUtility
